/*
 * Holds the registered builders and swaps scenes between frames. Load only records an index;
 * ApplyPendingLoad then destroys the objects that are not kept and runs the builder inside a
 * Wiring. Searches walk the tree from the root's children downwards, parents before their
 * children.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <optional>

#include "platform/core/Log.h"
#include "platform/scene/Scheduler.h"

namespace Scene {
namespace {

struct Entry {
    std::string name;
    std::function<void()> build;
};

std::vector<Entry> scenes;
std::optional<size_t> pending;
std::string current;

void Collect(const GameObject& parent, std::string GameObject::*field, std::string_view wanted,
             std::vector<GameObject*>& found) {
    for (GameObject* child : parent.Children()) {
        // Everything below a hidden object is hidden too, so the whole branch is skipped.
        if (!child->IsShown()) continue;
        if (child->*field == wanted && !child->IsDoomed()) found.push_back(child);
        Collect(*child, field, wanted, found);
    }
}

std::vector<GameObject*> FindAll(std::string GameObject::*field, std::string_view wanted) {
    std::vector<GameObject*> found;
    Collect(GameObject::Root(), field, wanted, found);
    return found;
}

GameObject* First(const std::vector<GameObject*>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

void Unload(bool keepTheKept) {
    for (GameObject* object : GameObject::Root().Children()) {
        // Destroy only queues the object, so the list of children does not change during this
        // walk.
        if (!keepTheKept || !object->IsKept()) object->Destroy();
    }
    GameObject::DestroyDoomed();
    Scheduler::Get().ForgetTheDead();
}

}  // namespace

void Register(std::string name, std::function<void()> build) {
    // Registering a name again replaces its builder and moves it to the end, which shifts the
    // indices of those after it.
    std::erase_if(scenes, [&](const Entry& entry) { return entry.name == name; });
    scenes.push_back({std::move(name), std::move(build)});
}

void Load(std::string_view name) {
    const auto found = std::ranges::find(scenes, name, &Entry::name);
    if (found == scenes.end()) return Log::Error("there is no scene \"{}\"", name);
    pending = found - scenes.begin();
}

void Load(int index) {
    if (index < 0 || index >= std::ssize(scenes)) return Log::Error("there is no scene {}", index);
    pending = index;
}

bool IsLoadPending() {
    return pending.has_value();
}
const std::string& Name() {
    return current;
}

std::vector<GameObject*> FindAllWithTag(std::string_view tag) {
    return FindAll(&GameObject::tag, tag);
}
GameObject* FindWithTag(std::string_view tag) {
    return First(FindAllWithTag(tag));
}
GameObject* Find(std::string_view name) {
    return First(FindAll(&GameObject::name, name));
}

bool ApplyPendingLoad() {
    if (!pending) return false;
    // The request is cleared before any hook or builder runs, so a Load made by one of them stays
    // pending for the next call. The entry is copied because a builder may register scenes and so
    // change the vector.
    const Entry entry = scenes[*std::exchange(pending, std::nullopt)];
    Unload(true);
    current = entry.name;
    Instantiate(entry.build);
    return true;
}

void Clear() {
    Unload(false);
    // Comes after the unload, to drop a load that a destruction hook asked for.
    pending.reset();
    current.clear();
}

}  // namespace Scene

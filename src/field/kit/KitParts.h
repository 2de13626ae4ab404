#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

// What the machine's scene hands its components: the objects that they copy, and the tags by which they find one
// another when they are created.
namespace KitTag {
inline constexpr char kCoinManager[] = "CoinManager";
inline constexpr char kPlayField[] = "CoinsPlayField";
inline constexpr char kSpawnerArea[] = "CoinSpawnerArea";
inline constexpr char kCollectableManager[] = "CollectableManager";
}  // namespace KitTag

// A field object that the machine can copy: its name, what it does, and how it comes into being at a place.
struct KitObject {
    std::string name;
    int typeOfCoin = 0;
    Quat rotation = kNoRotation;
    std::function<GameObject&(Vec3 position, Quat rotation)> make;
};

// An interface entry that a panel copies under one of its objects.
using KitEntry = std::function<GameObject&(GameObject& parent)>;

// Boolean flags by name, which the pictures of an object follow: "isActive" on the bumpers, "hide" on a pop-up.
class Animator : public Component {
public:
    void SetBool(const std::string& name, bool value) { flags_[name] = value; }
    bool GetBool(const std::string& name) const {
        const auto found = flags_.find(name);
        return found != flags_.end() && found->second;
    }

private:
    std::map<std::string, bool> flags_;
};

namespace Tools {
// True when a direct child of `parent` bears exactly `name`.
bool doesExistInList(const std::string& name, const GameObject& parent);
}  // namespace Tools

// The partner that a component finds by tag when it is created; absent, with a warning, when the scene has none.
void WarnMissingPartner(const char* tag, std::string_view finder);
inline GameObject* FindPartnerObject(const char* tag, std::string_view finder) {
    GameObject* object = Scene::FindWithTag(tag);
    if (!object) WarnMissingPartner(tag, finder);
    return object;
}
template <class T>
T* FindPartner(const char* tag, std::string_view finder) {
    GameObject* object = Scene::FindWithTag(tag);
    T* partner = object ? object->Get<T>() : nullptr;
    if (!partner) WarnMissingPartner(tag, finder);
    return partner;
}

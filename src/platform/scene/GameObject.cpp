/*
 * Keeps the object tree and carries visibility and destruction through it. A change of activity or
 * parent recomputes shown_ from the top down, children before the object's own components. Destroy
 * only queues an object; DestroyDoomed later hides it, runs the destruction hooks, unlinks it from
 * its parent and frees it with its subtree. The root has no parent, so the setters for activity,
 * parent and world transform are for objects below it.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Behaviour.h"

namespace {
std::vector<Handle<GameObject>> doomedObjects;
}

GameObject& GameObject::Root() {
    static auto* root = new GameObject;
    return *root;
}

GameObject& GameObject::Create(std::string name) {
    return Root().AddChild(std::move(name));
}

GameObject& GameObject::AddChild(std::string childName) {
    auto* child = new GameObject;
    child->name = std::move(childName);
    child->parent_ = this;
    // A new child is active, so its visibility is simply its parent's.
    child->shown_ = shown_;
    children_.push_back(child);
    return *child;
}

GameObject& GameObject::AddChild(const Box& box, std::string childName) {
    GameObject& child = AddChild(std::move(childName));
    child.SetBox(box);
    return child;
}

GameObject::~GameObject() {
    for (GameObject* child : children_) delete child;
    while (!components_.empty()) components_.pop_back();
}

Mat4 GameObject::LocalMatrix() const {
    Mat4 matrix = glm::mat4_cast(rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

Mat4 GameObject::WorldMatrix() const {
    // Stops below the root, whose own transform is left out.
    return parent_ && parent_->parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 GameObject::WorldPosition() const {
    Vec3 point = position;
    for (const GameObject* above = parent_; above; above = above->parent_) {
        // Scale, then rotate, then move: a point at x 1 under an unrotated parent with scale 2 and
        // x 5 lands at x 7.
        point = above->position + above->rotation * (above->scale * point);
    }
    return point;
}

Quat GameObject::WorldRotation() const {
    return parent_ ? parent_->WorldRotation() * rotation : rotation;
}

void GameObject::SetWorldPosition(Vec3 world) {
    position = glm::inverse(parent_->WorldMatrix()) * Vec4(world, 1);
}

void GameObject::SetWorldRotation(Quat world) {
    rotation = glm::inverse(parent_->WorldRotation()) * world;
}

void GameObject::SetBox(const Box& box) {
    anchorMin = box.anchorMin;
    anchorMax = box.anchorMax;
    position = Vec3(box.offset, 0);
    size = box.size;
}

Vec2 GameObject::ActualSize() const {
    // With anchors 0 and 1 across a parent 400 wide, a size of -20 gives 380.
    return anchorMin == anchorMax || !parent_ ? size : size + (anchorMax - anchorMin) * parent_->ActualSize();
}

void GameObject::SetActive(bool active) {
    active_ = active;
    RefreshShown();
}

void GameObject::RefreshShown() {
    const bool shown = active_ && parent_->shown_;
    // Descendants depend on this object only through shown_, so an unchanged value ends the walk
    // here.
    if (shown == shown_) return;
    shown_ = shown;
    // Hooks may add components and children, so both lists are walked by index.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshShown();
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->SyncShown();
}

void GameObject::SetParent(GameObject& parent) {
    // Unlinking first also serves MoveToFront, where the old and new parent are the same and the
    // object must be listed once.
    std::erase(parent_->children_, this);
    parent_ = &parent;
    parent.children_.push_back(this);
    RefreshShown();
}

void GameObject::MoveToFront() {
    SetParent(*parent_);
}

void GameObject::Adopt(Component* component) {
    // The owner must be set before Attached and Enlist, because Enlist may run OnCreate at once.
    component->object_ = this;
    components_.emplace_back(component);
    component->Attached();
    Wiring::Enlist(*component);
}

void GameObject::Destroy() {
    if (!std::exchange(doomed_, true)) doomedObjects.emplace_back(this);
}

void GameObject::DestroyAfter(float seconds) {
    // The call belongs to a Behaviour on this very object, so it is dropped if the object is freed
    // earlier.
    Add<Behaviour>().Invoke("Destroy", seconds, [this] { Destroy(); });
}

void GameObject::DestroyChildren() {
    for (GameObject* child : children_) child->Destroy();
}

void GameObject::AnnounceDestruction() {
    for (size_t i = 0; i < components_.size(); ++i) {
        // Clearing created_ gives OnDestroy at most once, even when an object and its ancestor are
        // both in the batch. Components that were never created get no call.
        if (std::exchange(components_[i]->created_, false)) components_[i]->OnDestroy();
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->AnnounceDestruction();
}

void GameObject::DestroyDoomed() {
    // Destruction hooks may doom further objects; these form the next batch.
    while (!doomedObjects.empty()) {
        // All hooks run before anything is freed, so they may still reach their neighbours.
        const auto batch = std::exchange(doomedObjects, {});
        for (GameObject* object : batch) {
            if (!object) continue;
            // Hiding comes first, since SyncShown no longer reports anything once created_ is
            // cleared.
            object->SetActive(false);
            object->AnnounceDestruction();
        }
        for (GameObject* object : batch) {
            // An object freed along with an ancestor earlier in this loop has a null handle by
            // now.
            if (!object) continue;
            std::erase(object->parent_->children_, object);
            delete object;
        }
    }
}

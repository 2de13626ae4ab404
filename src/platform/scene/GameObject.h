#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Box.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wiring.h"

// A thing in a scene: a place in the tree, a transform, and the components that give it looks and behaviour.
// The scene owns it; whoever wants to remember one keeps a Handle.
class GameObject final : public Tracked {
public:
    // A new object at the top of the scene, or below this one. Later children draw over earlier ones.
    static GameObject& Create(std::string name = {});
    GameObject& AddChild(std::string name = {});
    GameObject& AddChild(const Box& box, std::string name = {});

    std::string name;
    std::string tag;

    // The transform within the parent. For an interface object the position is its box's offset.
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 WorldPosition() const;
    Quat WorldRotation() const;
    void SetWorldPosition(Vec3 world);
    void SetWorldRotation(Quat world);

    // Interface objects only: the rest of the box, and an opacity that takes in all children.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 size{0};
    float alpha = 1;
    void SetBox(const Box& box);
    // The size with the stretch between the anchors.
    Vec2 ActualSize() const;

    // An object is shown when it and all its ancestors are active.
    void SetActive(bool active);
    bool IsActive() const { return active_; }
    bool IsShown() const { return shown_; }

    GameObject* Parent() const { return parent_; }
    const std::vector<GameObject*>& Children() const { return children_; }
    // Keeps the local transform. The object becomes the last child.
    void SetParent(GameObject& parent);
    void MoveToFront();

    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The object and its children go at the end of the frame. Until then they are doomed: they can still be used,
    // but are no longer updated, found or tapped.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

    // For an object at the top of the scene: it survives scene loads.
    void KeepAcrossScenes() { kept_ = true; }
    bool IsKept() const { return kept_; }

    // For the scene: the invisible top of the tree, and the end-of-frame destruction.
    static GameObject& Root();
    static void DestroyDoomed();

private:
    GameObject() = default;
    ~GameObject() override;

    void Adopt(Component* component);
    void RefreshShown();
    void AnnounceDestruction();

    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool shown_ = true;
    bool doomed_ = false;
    bool kept_ = false;
};

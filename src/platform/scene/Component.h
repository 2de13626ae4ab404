#pragma once

#include "platform/core/Handle.h"

class GameObject;

// One job of a game object. It lives as long as its object.
class Component : public Tracked {
public:
    // Not yet known in the constructor: use OnCreate.
    GameObject& Object() const { return *object_; }
    operator GameObject&() const { return *object_; }

    // These speak of the whole object.
    void SetActive(bool active);
    bool IsActive() const;
    bool IsShown() const;

    // Components of one scene or template are created in this order, and within it in the order they were added.
    enum class CreationOrder { Hub, Service, Controller, Rest };
    virtual CreationOrder Order() const { return CreationOrder::Rest; }

protected:
    // Runs once the scene or template that the component belongs to is wired, hidden or not. Outside of those, at once.
    virtual void OnCreate() {}
    // The object has become visible (also right after OnCreate), or has ceased to be (also before OnDestroy).
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Wiring;

    void Create();
    void SyncShown();
    virtual void ShownChanged(bool shown) { shown ? OnShow() : OnHide(); }
    virtual void Attached() {}

    GameObject* object_ = nullptr;
    bool created_ = false;
    bool toldShown_ = false;
};

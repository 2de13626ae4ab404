#pragma once

#include <memory>

#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"

struct BodyState;

// Gives an object a body in the physical world, for as long as the object is shown.
//
// A dynamic body moves its object. Between two steps the object shows a blend of them, so Position() is the more exact.
// Moving the object by hand puts a dynamic or fixed body there, and sweeps a kinematic one there in the next step.
// Contacts are reported to the behaviours of both objects, except those between two dynamic bodies.
class RigidBody : public Component {
public:
    enum class Kind {
        Fixed,
        Kinematic,  // Pushes whatever is in its way, and is pushed by nothing.
        Dynamic,
        Trigger,  // Stops nothing; notices the dynamic bodies that enter it.
        Target,   // Touches nothing at all: only searches find it, so it may lie among moving bodies.
    };

    struct Properties {
        float mass = 1;
        float friction = 0.55f;  // Two bodies rub and bounce by the product of their values.
        float bounciness = 0;
        float inertiaScale = 1;  // Thin things stack calmly when they are harder to turn than they should be.
        float drag = 0.05f;
        float spinDrag = 0.3f;
        unsigned layer = 1;  // One bit. Layers sort bodies for searches; they have no say in what collides.
    };

    RigidBody(Kind kind, const Collider& collider);
    RigidBody(Kind kind, const Collider& collider, const Properties& properties);
    ~RigidBody() override;

    Vec3 Position() const;
    Quat Rotation() const;
    // Takes a kinematic body there in the next step.
    void MovePosition(Vec3 position);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    // These act during the next step only.
    void AddForce(Vec3 force);
    void AddAcceleration(Vec3 acceleration);
    void AddTorque(Vec3 torque);
    bool IsSleeping() const;

    // A body that is switched off touches nothing and is not found. It comes back at rest, as does a hidden one.
    void SetEnabled(bool enabled);

private:
    void OnShow() override;
    void OnHide() override;

    std::unique_ptr<BodyState> state_;
    bool enabled_ = true;
};

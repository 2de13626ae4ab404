#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "platform/physics/RigidBody.h"

// For the sources of this folder only: Bullet's side of one RigidBody.

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;

    bool operator==(const Pose&) const = default;
};

struct BodyState {
    BodyState(RigidBody& owner, RigidBody::Kind kind, const Collider& collider,
              const RigidBody::Properties& properties);

    static BodyState& Of(const btCollisionObject* body) { return *static_cast<BodyState*>(body->getUserPointer()); }
    bool IsDynamic() const { return kind == RigidBody::Kind::Dynamic; }
    bool IsTrigger() const { return kind == RigidBody::Kind::Trigger; }
    bool IsTarget() const { return kind == RigidBody::Kind::Target; }

    // Where the body is, or is about to be because its object has been moved.
    Pose Latest() const { return serial && WatchedPose() == watched_ ? current : ObjectPose(); }
    // Puts the body where its object is, at rest.
    void Reset();
    // Takes over a move that the game has made with the object. True when the body has jumped.
    bool FollowObject();
    void BeforeStep();
    void AfterStep();
    void Show(float blend);

    RigidBody& owner;
    const RigidBody::Kind kind;
    const Vec3 offset;
    const unsigned layer;
    const std::unique_ptr<btCollisionShape> shape;
    btRigidBody body;

    uint64_t serial = 0;  // New each time the body enters the world; 0 while it is outside.
    Pose previous, current;
    std::optional<Pose> target;  // Of a kinematic body, for the next step.

private:
    Pose ObjectPose() const;
    Pose WatchedPose() const;
    btTransform Transform(const Pose& pose) const;
    void JumpTo(const Pose& pose);

    Pose watched_;
    bool movedByHand_ = false;
    bool showsCurrent_ = true;
};

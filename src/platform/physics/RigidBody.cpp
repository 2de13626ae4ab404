/*
 * Keeps a component's body in the world while its object is shown and it is enabled. The BodyState
 * lives as long as the component, in the world or out of it.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/World.h"

RigidBody::RigidBody(Kind kind, const Collider& collider) : RigidBody(kind, collider, Properties{}) {}

RigidBody::RigidBody(Kind kind, const Collider& collider, const Properties& properties)
    : state_(std::make_unique<BodyState>(*this, kind, collider, properties)) {}

RigidBody::~RigidBody() {
    // The world holds a plain pointer to the state, so the body must leave before the state is
    // freed. Leaving twice does nothing.
    World::Leave(*state_);
}

void RigidBody::OnShow() {
    if (enabled_) World::Enter(*state_);
}

void RigidBody::OnHide() {
    World::Leave(*state_);
}

void RigidBody::SetEnabled(bool enabled) {
    enabled_ = enabled;
    enabled&& IsShown() ? OnShow() : OnHide();
}

Vec3 RigidBody::Position() const {
    return state_->Latest().position;
}
Quat RigidBody::Rotation() const {
    return state_->Latest().rotation;
}

void RigidBody::MovePosition(Vec3 position) {
    state_->target = Pose{position, state_->current.rotation};
}

Vec3 RigidBody::Velocity() const {
    return FromBullet(state_->body.getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // A step does not move a sleeping body, so it is woken first.
    state_->body.activate();
    state_->body.setLinearVelocity(ToBullet(velocity));
}

void RigidBody::AddForce(Vec3 force) {
    state_->body.activate();
    state_->body.applyCentralForce(ToBullet(force));
}

void RigidBody::AddAcceleration(Vec3 acceleration) {
    // Mass 2 and acceleration 3 give a force of 6.
    AddForce(acceleration * state_->body.getMass());
}

void RigidBody::AddTorque(Vec3 torque) {
    state_->body.activate();
    state_->body.applyTorque(ToBullet(torque));
}

bool RigidBody::IsSleeping() const {
    return !state_->body.isActive();
}

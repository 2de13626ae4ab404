/*
 * Ties one scene object to one Bullet body and carries poses both ways. FollowObject brings in
 * moves made by the game, BeforeStep and AfterStep keep the poses on either side of a physics
 * step, and Show writes a blend of the two to the object. The watched pose is the last one known,
 * so a difference from it means that the object was moved from elsewhere.
 */
#include "platform/physics/BodyState.h"

#include "platform/scene/GameObject.h"

namespace {

// The rounding of a collider's edges, which is taken from its size.
constexpr float kMargin = 0.025f;
constexpr float kSleepSpeed = 0.02f;
constexpr float kSleepSpin = 0.1f;

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider) {
    const btVector3 half = ToBullet(collider.size / 2.f);
    // No margin is set here, since Bullet treats a sphere's radius as its margin.
    if (collider.kind == Collider::Kind::Sphere) return std::make_unique<btSphereShape>(half.x());
    std::unique_ptr<btCollisionShape> shape;
    if (collider.kind == Collider::Kind::Box) {
        shape = std::make_unique<btBoxShape>(half);
    } else {
        shape = std::make_unique<btCylinderShape>(half);
    }
    shape->setMargin(kMargin);
    return shape;
}

btRigidBody::btRigidBodyConstructionInfo Describe(bool dynamic, btCollisionShape& shape,
                                                  const RigidBody::Properties& properties) {
    // Bullet takes a mass of 0 to mean a body that no force moves.
    const float mass = dynamic ? properties.mass : 0;
    btVector3 inertia(0, 0, 0);
    if (dynamic) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia * properties.inertiaScale);
    info.m_friction = properties.friction;
    info.m_restitution = properties.bounciness;
    info.m_linearDamping = properties.drag;
    info.m_angularDamping = properties.spinDrag;
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpin;
    return info;
}

}  // namespace

// Describe reads kind and shape, so both must stay declared before body.
BodyState::BodyState(RigidBody& component, RigidBody::Kind bodyKind, const Collider& collider,
                     const RigidBody::Properties& properties)
    : owner(component),
      kind(bodyKind),
      offset(collider.offset),
      layer(properties.layer),
      shape(MakeShape(collider)),
      body(Describe(IsDynamic(), *shape, properties)) {
    body.setUserPointer(this);
    if (kind == RigidBody::Kind::Kinematic) body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // Added to the flags, so that the static one Bullet sets for zero mass stays.
    if (IsTrigger()) body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

Pose BodyState::ObjectPose() const {
    return {owner.Object().WorldPosition(), owner.Object().WorldRotation()};
}

// Dynamic bodies are many, and no parent carries them about: their own transform tells whether they have been moved.
Pose BodyState::WatchedPose() const {
    return IsDynamic() ? Pose{owner.Object().position, owner.Object().rotation} : ObjectPose();
}

btTransform BodyState::Transform(const Pose& pose) const {
    const Quat& q = pose.rotation;
    // The offset turns with the object: (1, 0, 0) under a quarter turn about y becomes (0, 0, -1).
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position + q * offset));
}

void BodyState::JumpTo(const Pose& pose) {
    previous = current = pose;
    showsCurrent_ = true;
    body.setWorldTransform(Transform(pose));
    // For a kinematic body this copies the old world transform into the interpolation one, hence
    // the line before it.
    body.setCenterOfMassTransform(Transform(pose));
    if (IsDynamic()) body.activate(true);
}

void BodyState::Reset() {
    body.setLinearVelocity({0, 0, 0});
    body.setAngularVelocity({0, 0, 0});
    body.clearForces();
    target.reset();
    watched_ = WatchedPose();
    JumpTo(ObjectPose());
}

bool BodyState::FollowObject() {
    const Pose now = WatchedPose();
    if (now == watched_) return false;
    watched_ = now;
    if (kind == RigidBody::Kind::Kinematic) {
        // The body gets there in BeforeStep, so this is no jump yet.
        target = now;
        movedByHand_ = true;
        return false;
    }
    JumpTo(ObjectPose());
    return true;
}

void BodyState::BeforeStep() {
    previous = current;
    if (kind != RigidBody::Kind::Kinematic) return;
    if (target) current = *std::exchange(target, std::nullopt);
    const bool moves = current != previous;
    // Awake, it would keep awake all that touches it.
    body.forceActivationState(moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    body.setLinearVelocity({0, 0, 0});
    body.setAngularVelocity({0, 0, 0});
    body.setWorldTransform(Transform(current));
    // An object that the game moves is where it should be already.
    if (std::exchange(movedByHand_, false)) {
        previous = current;
    } else if (moves) {
        showsCurrent_ = false;
    }
}

void BodyState::AfterStep() {
    // A body fallen asleep keeps its pose; BeforeStep has made both poses equal, so Show settles
    // on it and then stops writing.
    if (!IsDynamic() || !body.isActive()) return;
    const btQuaternion q = body.getOrientation();
    // The offset is not taken out again, so a dynamic body needs a zero one.
    current = {FromBullet(body.getCenterOfMassPosition()), Quat(q.w(), q.x(), q.y(), q.z())};
    showsCurrent_ = false;
}

void BodyState::Show(float blend) {
    if (showsCurrent_ || WatchedPose() != watched_) return;
    GameObject& object = owner.Object();
    // From x = 2 to x = 4, a blend of 0.25 shows 2.5.
    object.SetWorldPosition(previous.position + (current.position - previous.position) * blend);
    object.SetWorldRotation(glm::slerp(previous.rotation, current.rotation, blend));
    // Read back after writing, or FollowObject would take this for a move by the game.
    watched_ = WatchedPose();
    showsCurrent_ = previous == current;
}

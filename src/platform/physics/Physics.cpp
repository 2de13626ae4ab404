/*
 * Answers ray and sphere searches in the current world, runs its step and passes the new contacts
 * on to the behaviours of both objects. Each search first lets the world follow objects that were
 * moved by hand, so that it sees them where they are now, and filters bodies by layer and by
 * whether their owner is doomed. While there is no world, searches find nothing and the other
 * calls return at once. Behaviours may remove objects while contacts are being told, so the step
 * checks each contact again before it tells either side.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/physics/World.h"
#include "platform/scene/Behaviour.h"

namespace Physics {
namespace {

bool IsFindable(const BodyState& state, unsigned layers) {
    return (state.layer & layers) != 0 && !state.owner.Object().IsDoomed();
}

struct NearestOnLayers : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    // Replaces Bullet's test of groups and masks, so a Target body, whose mask is 0, can still be
    // hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return IsFindable(BodyState::Of(static_cast<btCollisionObject*>(proxy->m_clientObject)), layers);
    }

    unsigned layers = 0;
};

struct AllTouched : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet may also report points that are only near, with a distance above 0. Either side
        // can be the probe, so both go in; the probe matches no body of the world later.
        if (point.getDistance() <= 0) bodies.insert(bodies.end(), {a->getCollisionObject(), b->getCollisionObject()});
        return 0;
    }

    std::vector<const btCollisionObject*> bodies;
};

// An earlier contact of the same step may have taken either object away.
bool IsInPlay(const GameObject& object) {
    return object.IsShown() && !object.IsDoomed();
}

void Tell(GameObject& object, GameObject& other, bool trigger) {
    // Both objects are checked before each component, so once a behaviour hides or dooms one of
    // them, the remaining ones are not told.
    for (size_t i = 0; i < object.Components().size() && IsInPlay(object) && IsInPlay(other); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object.Components()[i].get());
        if (behaviour) trigger ? behaviour->OnTriggerEnter(other) : behaviour->OnCollisionEnter(other);
    }
}

}  // namespace

std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float length, unsigned layers) {
    World* world = World::Current();
    if (!world) return std::nullopt;
    world->FollowObjects();
    NearestOnLayers nearest(ToBullet(origin), ToBullet(origin + direction * length));
    nearest.layers = layers;
    world->Collisions().rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    return Hit{&BodyState::Of(nearest.m_collisionObject).owner.Object(), FromBullet(nearest.m_hitPointWorld)};
}

std::vector<GameObject*> OverlapSphere(Vec3 centre, float radius, unsigned layers) {
    World* world = World::Current();
    if (!world) return {};
    world->FollowObjects();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.getWorldTransform().setOrigin(ToBullet(centre));
    AllTouched touched;
    world->Collisions().contactTest(&probe, touched);
    // Sorted only for the binary search below. The result takes its order from the world's bodies,
    // not from addresses, and lists a body once however many points it touched.
    std::ranges::sort(touched.bodies);

    std::vector<GameObject*> found;
    for (const BodyState* state : world->Bodies()) {
        if (state->IsTrigger() || !IsFindable(*state, layers)) continue;
        const btCollisionObject* body = &state->body;
        if (std::ranges::binary_search(touched.bodies, body)) found.push_back(&state->owner.Object());
    }
    return found;
}

void Step() {
    if (!World::Current()) return;
    for (const World::Contact& contact : World::Current()->Step()) {
        // A pooled body may have left and come back as something else since the step.
        if (!contact.IsCurrent()) continue;
        GameObject& first = contact.first->owner.Object();
        GameObject& second = contact.second->owner.Object();
        // One trigger makes it a trigger contact for both objects.
        const bool trigger = contact.first->IsTrigger() || contact.second->IsTrigger();
        Tell(first, second, trigger);
        // The behaviours just told may have taken a body out, which sets its serial to 0.
        if (contact.IsCurrent()) Tell(second, first, trigger);
    }
}

void ShowPoses(float blend) {
    if (!World::Current()) return;
    for (BodyState* state : World::Current()->Bodies()) state->Show(blend);
}

}  // namespace Physics

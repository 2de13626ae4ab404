#include "platform/physics/World.h"

#include <algorithm>

#include "platform/scene/Time.h"

namespace {

constexpr float kGravity = 9.81f;
// With Bullet's defaults thin coins sink into the ground under a pile, and the pile never comes to rest.
constexpr int kSolverIterations = 20;
constexpr float kPenetrationRecovery = 0.6f;
constexpr float kSplitImpulseDepth = -0.005f;
// Slower contacts do not bounce.
constexpr float kLeastBounceSpeed = 1;
constexpr float kSecondsBeforeSleep = 0.6f;

// Bodies are taken to touch when they are this near.
constexpr float kTouchingGap = 0.002f;

World* world = nullptr;

bool Touches(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() <= kTouchingGap) return true;
    }
    return false;
}

}  // namespace

World::World() {
    cylinders_.RegisterWith(dispatcher_);
    gDeactivationTime = kSecondsBeforeSleep;
    dynamics_.setGravity({0, -kGravity, 0});
    dynamics_.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solver = dynamics_.getSolverInfo();
    solver.m_numIterations = kSolverIterations;
    solver.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    solver.m_erp2 = kPenetrationRecovery;
    solver.m_splitImpulsePenetrationThreshold = kSplitImpulseDepth;
    solver.m_restitutionVelocityThreshold = kLeastBounceSpeed;
}

World* World::Current() {
    return world;
}

void World::Enter(BodyState& state) {
    if (state.serial) return;
    if (!world) world = new World;
    state.Reset();
    state.serial = ++world->lastSerial_;
    world->bodies_.push_back(&state);
    // Only pairs with a dynamic body in them can collide.
    if (state.IsTarget()) {
        // A mask of nothing keeps it out of every pair; the searches ask for it by layer.
        world->dynamics_.addRigidBody(&state.body, btBroadphaseProxy::SensorTrigger, 0);
    } else {
        world->dynamics_.addRigidBody(&state.body);
    }
}

void World::Leave(BodyState& state) {
    if (!std::exchange(state.serial, 0)) return;
    world->WakeNeighbours(state);
    world->dynamics_.removeRigidBody(&state.body);
    std::erase(world->bodies_, &state);
    if (world->bodies_.empty()) delete std::exchange(world, nullptr);
}

// What slept on a body must fall when it goes.
void World::WakeNeighbours(const BodyState& state) {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        if (manifold.getBody0() == &state.body) manifold.getBody1()->activate();
        if (manifold.getBody1() == &state.body) manifold.getBody0()->activate();
    }
}

void World::FollowObjects() {
    for (BodyState* state : bodies_) {
        if (state->FollowObject()) dynamics_.updateSingleAabb(&state->body);
    }
}

std::vector<World::Contact> World::Step() {
    FollowObjects();
    for (BodyState* state : bodies_) state->BeforeStep();
    dynamics_.stepSimulation(Time::kPhysicsStep, 0);
    for (BodyState* state : bodies_) state->AfterStep();
    return TakeNewContacts();
}

std::vector<World::Contact> World::TakeNewContacts() {
    std::vector<Pair> touching;
    std::vector<Contact> begun;
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        BodyState* a = &BodyState::Of(manifold.getBody0());
        BodyState* b = &BodyState::Of(manifold.getBody1());
        if (a->IsDynamic() == b->IsDynamic() || !Touches(manifold)) continue;
        if (a->serial > b->serial) std::swap(a, b);
        const Pair& pair = touching.emplace_back(a->serial, b->serial);
        if (!std::ranges::binary_search(touching_, pair)) begun.push_back({a, b, pair});
    }
    std::ranges::sort(touching);
    touching_ = std::move(touching);
    std::ranges::sort(begun, {}, &Contact::serials);
    return begun;
}

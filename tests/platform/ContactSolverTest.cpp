// The solver's own sweeps must move a heap exactly as Bullet's do, to the last bit.
#include "platform/physics/ContactSolver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kLayers = 4;
constexpr int kCoinsPerSide = 4;
constexpr int kSteps = 150;
constexpr btScalar kStep = 0.02f;
constexpr btScalar kSpacing = 0.29f;  // Less than a coin across, so that the layers land on one another's rims.
constexpr btScalar kLayerHeight = 0.09f;
constexpr btScalar kFirstLayer = 0.05f;  // Above the shelf's top at 0.
// Coins land tilted by this many radians times 0 to 4, and spinning once or twice a second about their axis, or not.
constexpr btScalar kTiltStep = 0.05f;
constexpr int kTilts = 5, kSpins = 3;
constexpr btScalar kShelfHalfWidth = 3, kShelfHalfHeight = 0.5f;
// The field's coins and world.
constexpr btScalar kCoinRadius = 0.15f, kCoinHalfThickness = 0.035f, kMargin = 0.025f;
constexpr btScalar kCoinMass = 0.6f, kInertiaScale = 4, kFriction = 0.55f;
constexpr int kIterations = 20;
constexpr btScalar kPenetrationRecovery = 0.6f, kSplitImpulseDepth = -0.005f;

// The settings in which the field's world solves its contacts, and those in which the sweeps go to Bullet's own.
struct Setting {
    const char* name;
    int extraModes = 0;
    btScalar rollingFriction = 0;
};

const Setting kSettings[] = {
    {"as the field solves"},
    {"with rolling friction", 0, 0.01f},
    {"with shuffled rows", SOLVER_RANDMIZE_ORDER},
    {"with friction beside each contact", SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS},
};

// A heap of tilted coins falling on a block, stepped in a world with one solver or the other.
class Heap {
public:
    Heap(btSequentialImpulseConstraintSolver& solver, const Setting& setting) : solver_(solver) {
        world_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &configuration_);
        btContactSolverInfo& info = world_->getSolverInfo();
        info.m_numIterations = kIterations;
        info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS | setting.extraModes;
        info.m_erp2 = kPenetrationRecovery;
        info.m_splitImpulsePenetrationThreshold = kSplitImpulseDepth;
        coin_.setMargin(kMargin);
        shelf_.setMargin(kMargin);

        Add(shelf_, 0, btTransform(btQuaternion::getIdentity(), {0, -kShelfHalfHeight, 0}), setting);
        for (int layer = 0; layer < kLayers; ++layer) {
            for (int i = 0; i < kCoinsPerSide * kCoinsPerSide; ++i) {
                const btScalar shift = layer % 2 ? kSpacing / 2 : 0;
                const btVector3 at((i % kCoinsPerSide) * kSpacing + shift, kFirstLayer + layer * kLayerHeight,
                                   (i / kCoinsPerSide) * kSpacing + shift);
                btRigidBody& coin =
                    Add(coin_, kCoinMass, btTransform(btQuaternion({1, 0, 1}, kTiltStep * (i % kTilts)), at), setting);
                coin.setAngularVelocity({0, btScalar(i % kSpins), 0});
            }
        }
    }

    ~Heap() {
        for (const auto& body : bodies_) world_->removeRigidBody(body.get());
    }

    void Step() {
        for (int i = 0; i < kSteps; ++i) world_->stepSimulation(kStep, 0);
    }

    // Each body's pose and velocities, as they are stored.
    std::vector<btScalar> State() const {
        std::vector<btScalar> state;
        for (const auto& body : bodies_) {
            const btTransform& pose = body->getWorldTransform();
            for (int row = 0; row < 3; ++row) Append(state, pose.getBasis()[row]);
            Append(state, pose.getOrigin());
            Append(state, body->getLinearVelocity());
            Append(state, body->getAngularVelocity());
        }
        return state;
    }

private:
    static void Append(std::vector<btScalar>& to, const btVector3& v) { to.insert(to.end(), {v.x(), v.y(), v.z()}); }

    btRigidBody& Add(btCollisionShape& shape, btScalar mass, const btTransform& pose, const Setting& setting) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia * kInertiaScale);
        info.m_startWorldTransform = pose;
        info.m_friction = kFriction;
        info.m_rollingFriction = setting.rollingFriction;
        btRigidBody& body = *bodies_.emplace_back(std::make_unique<btRigidBody>(info));
        world_->addRigidBody(&body);
        return body;
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver& solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    btCylinderShape coin_{btVector3(kCoinRadius, kCoinHalfThickness, kCoinRadius)};
    btBoxShape shelf_{btVector3(kShelfHalfWidth, kShelfHalfHeight, kShelfHalfWidth)};
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

TEST(ContactSolver, MovesAHeapExactlyAsBulletsOwnSolver) {
    for (const Setting& setting : kSettings) {
        SCOPED_TRACE(setting.name);
        btSequentialImpulseConstraintSolver bullets;
        ContactSolver ours;
        Heap general(bullets, setting), heap(ours, setting);
        const std::vector<btScalar> start = general.State();
        general.Step();
        heap.Step();
        const std::vector<btScalar> expected = general.State(), found = heap.State();
        ASSERT_EQ(found.size(), expected.size());
        // Bit for bit: a difference in the last place grows into another heap.
        EXPECT_EQ(std::memcmp(found.data(), expected.data(), found.size() * sizeof(btScalar)), 0);
        EXPECT_NE(expected, start);
    }
}

}  // namespace

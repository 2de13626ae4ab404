// Coin against coin: the quick contact must find what Bullet's general convex search finds.
#include "platform/physics/CylinderContact.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// A coin as the field makes it: 0.3 across, 0.07 thick, rounded by 0.025.
constexpr btScalar kRadius = 0.15f;
constexpr btScalar kHalfThickness = 0.035f;
constexpr btScalar kMargin = 0.025f;
constexpr btScalar kCoreRadius = kRadius - kMargin;
constexpr btScalar kCoreHalf = kHalfThickness - kMargin;
constexpr btScalar kShelfHalf = 0.5f;

constexpr btScalar kUnknown = std::numeric_limits<btScalar>::quiet_NaN();
// The search's own accuracy in the gap, and that of a face.
constexpr btScalar kGapTolerance = 5e-4f;
constexpr btScalar kExactGap = 1e-5f;

// Which way the quick contact answers a pair.
enum class Answer { Apart, OnAFace, BySearch };

struct Case {
    const char* name;
    btTransform lower, upper;
    Answer answer;
    btScalar gap = kUnknown;  // What the poses are built for, which a face answers exactly.
    // The search stops where it is near enough: on faces that are nearly level, anywhere along the rim that is low.
    btScalar pointTolerance = 2e-3f;
    bool onShelf = false;  // The lower body is a block of the shelf, its top where a lower coin's would be.
};

btTransform Flat(btVector3 at) {
    return btTransform(btQuaternion::getIdentity(), at);
}

btTransform Tilted(btScalar degrees, btVector3 at) {
    return btTransform(btQuaternion(btVector3(0, 0, 1), degrees * std::numbers::pi_v<btScalar> / 180), at);
}

// How far a coin tilted about z reaches up or down from its centre.
btScalar Reach(btScalar degrees) {
    const btScalar tilt = degrees * std::numbers::pi_v<btScalar> / 180;
    return kCoreHalf * std::cos(tilt) + kCoreRadius * std::abs(std::sin(tilt)) + kMargin;
}

// A coin tilted about z whose lowest rounded point lies `gap` above the face of a flat coin at the origin.
btTransform Over(btScalar gap, btScalar degrees, btScalar x = 0, btScalar z = 0) {
    return Tilted(degrees, {x, kHalfThickness + gap + Reach(degrees), z});
}

const btTransform kOrigin = Flat({0, 0, 0});
const btTransform kShelf = Flat({0, kHalfThickness - kShelfHalf, 0});

const Case kCases[] = {
    // Faces that lie exactly flat touch over a whole patch, where any point of it will do.
    {"flat stacked", kOrigin, Over(-0.001f, 0, 0.06f, 0.02f), Answer::OnAFace, -0.001f, 2 * kRadius},
    {"stacked a degree off", kOrigin, Over(-0.001f, 1, 0.06f, 0.02f), Answer::OnAFace, -0.001f, 0.03f},
    {"leaning on its rim", kOrigin, Over(-0.002f, 25, 0.03f), Answer::OnAFace, -0.002f},
    {"steep on its rim", kOrigin, Over(-0.002f, 60), Answer::OnAFace, -0.002f},
    {"nearly on edge", kOrigin, Over(-0.001f, 88), Answer::OnAFace, -0.001f},
    // Its highest point lies under the middle of the flat coin.
    {"lower coin tilted under a flat one", Tilted(10, {0, 0, 0}),
     Flat({0.02f, Reach(10) - 0.0015f + kHalfThickness, 0}), Answer::OnAFace, -0.0015f},
    {"rounded edges sink deep", kOrigin, Over(-0.035f, 1, 0.05f), Answer::OnAFace, -0.035f, 0.03f},
    {"just apart, within reach", kOrigin, Over(0.002f, 1, 0.05f), Answer::OnAFace, 0.002f, 0.03f},
    {"side by side", kOrigin, Flat({0.299f, 0.002f, 0}), Answer::BySearch},
    {"rims meet", kOrigin, Over(-0.004f, 40, 0.225f), Answer::BySearch},
    {"cores cross", kOrigin, Over(-0.06f, 3, 0.05f), Answer::BySearch},
    {"apart beyond reach", kOrigin, Over(0.01f, 1, 0.05f), Answer::Apart},
    {"corner neighbours", kOrigin, Flat({0.25f, 0.01f, 0.25f}), Answer::Apart},
    {"flat on the shelf", kShelf, Over(-0.001f, 0, 0.2f, 0.1f), Answer::OnAFace, -0.001f, 2 * kRadius, true},
    {"tilted on the shelf", kShelf, Over(-0.002f, 15, 0.1f), Answer::OnAFace, -0.002f, 2e-3f, true},
    // The edge of a flat coin is level, and the search may settle anywhere across it.
    {"flat against a side", kShelf, Flat({kShelfHalf + kRadius - 0.001f, 0, 0}), Answer::OnAFace, -0.001f,
     2 * kCoreHalf + 1e-3f, true},
    // Its lowest point lies a little past the flat of the top, over the rounded edge.
    {"over the shelf's edge", kShelf, Over(-0.004f, -30, kShelfHalf - 0.12f), Answer::BySearch, kUnknown, 2e-3f, true},
};

// Two bodies in a collision world, with the quick contact or with Bullet's own.
class Pair {
public:
    explicit Pair(bool quick) {
        if (quick) quick_.RegisterWith(dispatcher_);
        coin_.setMargin(kMargin);
        shelf_.setMargin(kMargin);
    }

    // The one contact point found, if any, between the bodies in the order in which they entered the world.
    const btManifoldPoint* Touch(const Case& c, bool lowerFirst) {
        first_.setCollisionShape(lowerFirst ? &Lower(c) : &coin_);
        first_.setWorldTransform(lowerFirst ? c.lower : c.upper);
        second_.setCollisionShape(lowerFirst ? &coin_ : &Lower(c));
        second_.setWorldTransform(lowerFirst ? c.upper : c.lower);
        for (btCollisionObject* body : {&first_, &second_}) {
            body->setCollisionFlags(0);
            world_.addCollisionObject(body);
        }
        world_.performDiscreteCollisionDetection();
        if (dispatcher_.getNumManifolds() == 0) return nullptr;
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(0);
        EXPECT_EQ(manifold.getBody0(), &first_);
        EXPECT_LE(manifold.getNumContacts(), 1);
        return manifold.getNumContacts() ? &manifold.getContactPoint(0) : nullptr;
    }

    // What the quick paths make of the case, or nothing where they leave it to the search.
    std::optional<CylinderTouch> QuickTouch(const Case& c) {
        const CylinderPose upper = CylinderPose::Of(coin_, c.upper);
        if (c.onShelf) return BoxFaceTouch(BoxPose::Of(shelf_, c.lower), upper);
        const CylinderPose lower = CylinderPose::Of(coin_, c.lower);
        const btScalar reach = coin_.getContactBreakingThreshold(gContactBreakingThreshold);
        EXPECT_EQ(CylindersApart(lower, upper, reach), c.answer == Answer::Apart);
        return CylinderFaceTouch(lower, upper);
    }

private:
    btCollisionShape& Lower(const Case& c) { return c.onShelf ? static_cast<btCollisionShape&>(shelf_) : coin_; }

    btDefaultCollisionConfiguration configuration_;
    CylinderContactCreate quick_{configuration_};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_{&dispatcher_, &broadphase_, &configuration_};
    btCylinderShape coin_{btVector3(kRadius, kHalfThickness, kRadius)};
    btBoxShape shelf_{btVector3(kShelfHalf, kShelfHalf, kShelfHalf)};
    btCollisionObject first_, second_;
};

TEST(CylinderContact, FindsWhatTheGeneralSearchFinds) {
    for (const Case& c : kCases) {
        for (const bool lowerFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (lowerFirst ? ", lower body first" : ", upper body first"));
            Pair general(false), quick(true);
            const btManifoldPoint* expected = general.Touch(c, lowerFirst);
            const btManifoldPoint* found = quick.Touch(c, lowerFirst);

            ASSERT_EQ(found != nullptr, expected != nullptr);
            if (expected) {
                EXPECT_GT(found->m_normalWorldOnB.dot(expected->m_normalWorldOnB), std::cos(btScalar(0.01f)));
                EXPECT_NEAR(found->getDistance(), expected->getDistance(), kGapTolerance);
                EXPECT_LT(found->getPositionWorldOnB().distance(expected->getPositionWorldOnB()), c.pointTolerance);
                EXPECT_LT(found->getPositionWorldOnA().distance(expected->getPositionWorldOnA()), c.pointTolerance);
            }

            // The quick paths must answer what they are there for, and a face exactly.
            const std::optional<CylinderTouch> touch = quick.QuickTouch(c);
            if (c.answer == Answer::Apart) continue;
            EXPECT_EQ(touch.has_value(), c.answer == Answer::OnAFace);
            if (touch) {
                EXPECT_NEAR(touch->distance, c.gap, kExactGap);
            }
        }
    }
}

}  // namespace

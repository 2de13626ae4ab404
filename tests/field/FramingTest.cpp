// How the battle's camera frames the field on screens of other shapes, and that taps still land where they are seen.
#include <set>

#include "FieldScene.h"
#include "field/FieldTags.h"
#include "field/building/Pusher.h"
#include "field/look/FieldDimensions.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "theme/SmartTopPadding.h"

namespace {

using namespace FieldDimensions;

struct Shape {
    const char* name;
    glm::ivec2 window;
    bool notch = false;  // the player has asked for the margin that keeps the top bar out from under a notch
};

// The design's shape, today's tall phones, one taller still, and a tablet.
constexpr Shape kShapes[] = {{"9:16", {540, 960}},
                             {"9:19.5", {540, 1170}},
                             {"9:20", {1080, 2400}},
                             {"9:22", {540, 1320}},
                             {"3:4", {600, 800}},
                             {"9:16 notch", {540, 960}, true},
                             {"9:19.5 notch", {540, 1170}, true}};

// The enemy's head, above its feet. How far beside the aim a coin may appear, and how far it has flown toward the bar
// by the frame after the tap.
constexpr float kEnemyHeadHeight = 1.5f;
constexpr float kOffAim = 0.1f;
constexpr float kThrownBy = 0.3f;
// Beneath the notch's margin the picture shrinks a little to fit.
constexpr float kLeastShrink = 0.9f;

class Framing : public FieldScene, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        Field().pusher->paused = true;
        Screen::Resize(GetParam().window.x, GetParam().window.y);
        Saved::SetFlag(Key::SafeAreaFlg, GetParam().notch);
        game.Frame();
    }

    static Vec2 OnScreen(Vec3 world) { return Screen::ToWindow(Camera::Main()->ToCanvas(world)); }
    // From the bottom or the top of the screen, in design pixels, so that shapes compare.
    static float AboveBottom(Vec3 world) { return Camera::Main()->ToCanvas(world).y + Screen::CanvasSize().y / 2; }
    static float BelowTop(Vec3 world) { return Screen::CanvasSize().y / 2 - Camera::Main()->ToCanvas(world).y; }
};

TEST_P(Framing, TheWholeShelfAndTheEnemyAreSeen) {
    const glm::ivec2 window = GetParam().window;
    for (const float side : {-1.f, 1.f}) {
        const Vec2 corner = OnScreen({kFrontEdgeX, 0, side * kShelfHalfWidth});
        EXPECT_GT(corner.x, 0);
        EXPECT_LT(corner.x, window.x);
    }
    EXPECT_GT(OnScreen(kEnemyPlace + Vec3(0, kEnemyHeadHeight, 0)).y, 0);
}

TEST_P(Framing, ATapOnTheShelfShootsWhereItLands) {
    for (const Vec3 aim : {Vec3(-2.1f, 0.35f, -1.1f), Vec3(-0.4f, 0.35f, 0.6f), Vec3(0.9f, 0.35f, 1.1f)}) {
        std::set<GameObject*> before;
        for (GameObject* coin : Scene::FindAllWithTag(FieldTag::kCoin)) before.insert(coin);
        game.Tap(OnScreen(aim));
        std::vector<Vec3> shots;
        for (GameObject* coin : Scene::FindAllWithTag(FieldTag::kCoin)) {
            if (!before.contains(coin)) shots.push_back(coin->Get<RigidBody>()->Position());
        }
        ASSERT_EQ(shots.size(), 1u) << "a tap at x " << aim.x;
        EXPECT_GT(shots[0].x, aim.x - kOffAim) << "a tap at x " << aim.x;
        EXPECT_LT(shots[0].x, aim.x + kThrownBy) << "a tap at x " << aim.x;
        EXPECT_NEAR(shots[0].z, aim.z, kOffAim) << "a tap at x " << aim.x;
    }
}

// The front edge stands as far above the party's bar as on the design's shape, so that no band of floor opens beneath
// it; the enemy keeps below the top bar, however low the notch's margin puts it.
TEST_P(Framing, TheFrontEdgeAndTheEnemyKeepTheirDistanceFromTheBars) {
    const Vec3 head = kEnemyPlace + Vec3(0, kEnemyHeadHeight, 0);
    const float edgeHere = AboveBottom({kFrontEdgeX, 0, 0});
    const float headHere = BelowTop(head);
    const float notch = SmartTopPadding::Padding();
    Screen::Resize(540, 960);
    Saved::SetFlag(Key::SafeAreaFlg, false);
    game.Frame();
    EXPECT_NEAR(edgeHere, AboveBottom({kFrontEdgeX, 0, 0}), 1);
    EXPECT_GT(headHere - notch, BelowTop(head) * kLeastShrink);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Framing, testing::ValuesIn(kShapes), [](const auto& info) {
    std::string name = info.param.name;
    std::ranges::replace(name, ':', 'x');
    std::ranges::replace(name, '.', '_');
    std::ranges::replace(name, ' ', '_');
    return name;
});

}  // namespace

// How the battle's camera frames the field on screens of other shapes, and that taps still land where they are seen.
#include <limits>
#include <set>

#include "FieldScene.h"
#include "field/FieldTags.h"
#include "field/building/GutterWall.h"
#include "field/building/Pusher.h"
#include "field/look/FieldDimensions.h"
#include "field/look/HoardLook.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/MeshRenderer.h"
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

    // Every corner of every mesh that the object and those below it show lies within the window.
    static void ExpectSeenWhole(const GameObject& object, const char* what) {
        Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
        Spread(object, low, high);
        const Vec2 window = GetParam().window;
        EXPECT_GE(low.x, 0) << what << " runs past the left edge";
        EXPECT_LE(high.x, window.x) << what << " runs past the right edge";
        EXPECT_GE(low.y, 0) << what << " runs past the top";
        EXPECT_LE(high.y, window.y) << what << " runs past the bottom";
    }
    static void Spread(const GameObject& object, Vec2& low, Vec2& high) {
        if (!object.IsShown()) return;
        if (const auto* renderer = object.Get<MeshRenderer>(); renderer && renderer->visible && renderer->mesh) {
            const Mat4 toWorld = object.WorldMatrix();
            for (const Vertex& vertex : renderer->mesh->vertices) {
                const Vec2 seen = OnScreen(Vec3(toWorld * glm::vec4(vertex.position, 1)));
                low = glm::min(low, seen);
                high = glm::max(high, seen);
            }
        }
        for (const GameObject* child : object.Children()) Spread(*child, low, high);
    }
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

TEST_P(Framing, RaisedGutterWallsAreSeenWhole) {
    for (const auto& wall : Field().wallObj) wall->Raise();
    game.Wait(1);
    for (const auto& wall : Field().wallObj) ExpectSeenWhole(wall->Object(), "a gutter wall");
}

class TreasuryFraming : public Framing {
protected:
    void SetUp() override {
        place = BuildingLook::Place::Treasury;
        Framing::SetUp();
    }
};

TEST_P(TreasuryFraming, TheHeapsOfGoldAreSeenWhole) {
    int heaps = 0;
    const GameObject* building = Scene::Find("Building");
    ASSERT_TRUE(building);
    for (const GameObject* part : building->Children()) {
        if (part->name != HoardLook::kHeapName) continue;
        ExpectSeenWhole(*part, "a heap of gold");
        ++heaps;
    }
    EXPECT_EQ(heaps, static_cast<int>(HoardLook::kHeaps.size()));
}

std::string ShapeName(const testing::TestParamInfo<Shape>& info) {
    std::string name = info.param.name;
    std::ranges::replace(name, ':', 'x');
    std::ranges::replace(name, '.', '_');
    std::ranges::replace(name, ' ', '_');
    return name;
}
INSTANTIATE_TEST_SUITE_P(Shapes, Framing, testing::ValuesIn(kShapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(Shapes, TreasuryFraming, testing::ValuesIn(kShapes), ShapeName);

}  // namespace

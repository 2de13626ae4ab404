/*
 * Checks three small widgets through their numbers and pictures: the step by which the gold
 * counter rolls, the scaling of the stat triangle, and the timing of a picture animation.
 */
#include "home/purse/GoldCounter.h"
#include "home/widgets/RadarTriangleGraphic.h"
#include "home/widgets/SpriteAnimation.h"
#include "platform/ui/Image.h"
#include "support/SceneTest.h"

namespace {

TEST(GoldCounter, RollsByTheBandOfTheDifference) {
    // The step is half the power of ten at or below the difference, so 12,345 rolls by 5,000. It
    // keeps the sign, is 1 for a single digit and stops at the cap of 50,000,000.
    const std::pair<int64_t, int64_t> steps[] = {{0, 0},
                                                 {9, 1},
                                                 {10, 5},
                                                 {99, 5},
                                                 {100, 50},
                                                 {12'345, 5'000},
                                                 {-1'000, -500},
                                                 {99'999'999, 5'000'000},
                                                 {-150'000'000, -50'000'000},
                                                 {INT64_MAX, 50'000'000}};
    for (const auto& [difference, step] : steps)
        EXPECT_EQ(GoldCounter::RollStep(difference, 50'000'000), step) << difference;
}

TEST(RadarTriangleGraphic, ScalesByTwiceTheAverageAndSurvivesTinyStats) {
    RadarTriangleGraphic radar;
    radar.SetStatsLong(30, 60, 210);
    // The average of 30, 60 and 210 is 100, so each is divided by 200; 210 would give 1.05 and is
    // held at 1.
    EXPECT_EQ((std::array{radar.atk, radar.def, radar.hp}), (std::array{0.15f, 0.3f, 1.f}));
    // The whole-number average is 0 here, and the triangle must collapse to zeros instead of
    // dividing by it.
    radar.SetStatsLong(1, 1, 0);
    EXPECT_EQ((std::array{radar.atk, radar.def, radar.hp}), (std::array{0.f, 0.f, 0.f}));
}

using FlipBook = SceneTest;

TEST_F(FlipBook, TurnsOnRealTimeAndBeginsAgainWhenShown) {
    Time::SetScale(0);
    ui::Image& image = ui::AddImage(GameObject::Create(), {});
    image.Object().Add<SpriteAnimation>(std::vector<Sprite>{"Ui/Gold", "Ui/Gem"}, 0.25f);
    // At 0.25 seconds a picture, 0.3 reaches the second one, although game time stands still.
    Seconds(0.3f);
    EXPECT_EQ(image.sprite.Path(), "Ui/Gem");
    image.SetActive(false);
    image.SetActive(true);
    // No time has passed since it was shown again, so the first picture must be back at once.
    EXPECT_EQ(image.sprite.Path(), "Ui/Gold");
}

}  // namespace

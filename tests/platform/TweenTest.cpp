/*
 * Plays tweens on scene objects and reads back position, alpha and the callbacks that ran. Each
 * test chains a tween together, lets time pass with Seconds or Frames, and compares the result.
 * Time adds up from one call to the next, so an expected value depends on all the waits before it.
 */
#include "platform/tween/Tween.h"

#include "support/SceneTest.h"

namespace {

class Tweens : public SceneTest {
protected:
    GameObject& object = GameObject::Create();
};

TEST_F(Tweens, ASequencePlaysItsGroupsInTurnAndIsThenGone) {
    std::string calls;
    const Handle<Tween> tween = Tween::On(object)
                                    .MoveX(0, 8, 1, Ease::Linear)
                                    .Fade(0, 1, 0.5f)
                                    .Then(0.5f)
                                    .Call([&] { calls += "cue "; })
                                    .MoveX(8, 4, 1, Ease::Linear)
                                    .OnComplete([&] { calls += "done "; });
    Seconds(0.5f);
    EXPECT_EQ(object.position.x, 4);
    EXPECT_EQ(object.alpha, 1);
    // Two seconds in all. The first group lasts 1 and Then holds the second back by 0.5, so the
    // move from 8 to 4 is half done, at 6.
    Seconds(1.5f);
    EXPECT_EQ(object.position.x, 6);
    EXPECT_EQ(calls, "cue ");
    Seconds(1);
    EXPECT_EQ(object.position.x, 4);
    EXPECT_EQ(calls, "cue done ");
    EXPECT_FALSE(tween);
}

TEST_F(Tweens, AKeptTweenWaitsAndPlaysBackwardsAndAgain) {
    int completed = 0, rewound = 0;
    Tween& tween = Tween::On(object)
                       .MoveY(2, 10, 1, Ease::Linear)
                       .Keep()
                       .Id("door")
                       .OnComplete([&] { ++completed; })
                       .OnRewound([&] { ++rewound; });
    Seconds(1);
    // A kept tween does not start by itself: y is still the object's own 0, not the start value 2.
    EXPECT_EQ(object.position.y, 0);
    Tween::Restart("door");
    EXPECT_EQ(object.position.y, 2);
    Seconds(2);
    tween.PlayBackwards();
    Seconds(0.25f);
    EXPECT_EQ(object.position.y, 8);
    Seconds(1);
    tween.Restart();
    Seconds(1);
    EXPECT_EQ((std::array{completed, rewound}), (std::array{2, 1}));
}

TEST_F(Tweens, LoopsRepeatAndYoyosReturn) {
    GameObject& other = GameObject::Create();
    int passes = 0;
    Tween::On(object).Call([&] { ++passes; }).MoveX(0, 4, 0.5f, Ease::Linear).Loops(3);
    Tween::On(other).MoveX(0, 4, 0.5f, Ease::Linear).Yoyo();
    // One pass of 0.5 and a quarter of the next. The loop has started over and stands at 1; the
    // yoyo is returning from 4 and stands at 3.
    Seconds(0.625f);
    EXPECT_EQ(object.position.x, 1);
    EXPECT_EQ(other.position.x, 3);
    Seconds(2);
    EXPECT_EQ(object.position.x, 4);
    EXPECT_EQ(passes, 3);
}

TEST_F(Tweens, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::SetScale(0);
    Tween::On(object).MoveX(1, 5, 1);
    Tween::On(object).MoveY(1, 5, 1).Unscaled();
    Seconds(2);
    // x is 1 rather than 0, so the standing tween has still applied its start value.
    EXPECT_EQ(object.position, Vec3(1, 5, 0));
}

TEST_F(Tweens, AKilledOrOrphanedTweenCallsNothingAndAShakeComesToRest) {
    bool called = false;
    GameObject& doomed = GameObject::Create();
    Tween::On(doomed).Fade(0, 1, 0.5f).OnComplete([&] { called = true; });
    Tween::On(object).Fade(0, 1, 0.5f).Id("fade").OnComplete([&] { called = true; });
    object.position = {3, 4, 0};
    Tween::On(object).Shake({10, 10, 0}, 1);
    Frames(2);
    EXPECT_NE(object.position, Vec3(3, 4, 0));
    doomed.Destroy();
    Tween::Kill("fade");
    Seconds(1);
    EXPECT_FALSE(called);
    EXPECT_EQ(object.position, Vec3(3, 4, 0));
}

}  // namespace

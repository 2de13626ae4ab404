/*
 * Checks how a finger on a button inside a scroll list becomes a tap, a long press, a drag or a
 * repeated press, and which of these follow game time and which real time.
 */
#include "home/input/LongTapButton.h"
#include "home/input/RepeatPressButton.h"
#include "platform/ui/Ui.h"
#include "support/SceneTest.h"

namespace {

class PressInput : public SceneTest {
protected:
    void AttachLongTap() {
        LongTapButton::Attach(
            button, {[this] { trace += "tap "; }, [this] { trace += "long "; }, [this] { trace += "release "; }});
    }

    // Members are built in the order they are declared, and the button is placed in the list's
    // content, so the list has to come first.
    ui::ScrollView& list = ui::AddScrollView(ui::Canvas::Create("Test"), Box::Fill());
    ui::Button& button = ui::AddButton(list.Content(), Box::TopBand(0, 2000), "Test.Button", {});
    std::string trace;
};

TEST_F(PressInput, AShortPressTapsAndALongOneFiresWhileTheFingerIsDown) {
    AttachLongTap();
    Down({0, 0});
    Seconds(0.4f);
    Up({0, 0});
    Down({0, 0});
    Seconds(0.5f);
    // The limit lies between 0.4 and 0.5 seconds. The long call comes before the finger lifts, and
    // lifting then gives a release instead of a tap.
    EXPECT_EQ(trace, "tap long ");
    Up({0, 0});
    EXPECT_EQ(trace, "tap long release ");
}

TEST_F(PressInput, ADragIsNeitherAndWhileTimeStandsEveryPressIsATap) {
    AttachLongTap();
    Down({0, 0});
    Move({0, 100});
    Seconds(1);
    Up({0, 100});
    EXPECT_EQ(trace, "");

    // A long press is measured in game time, so a full second's hold at scale 0 never reaches the
    // limit and ends as a tap.
    Time::SetScale(0);
    Down({0, 0});
    Seconds(1);
    Up({0, 0});
    EXPECT_EQ(trace, "tap ");
}

TEST_F(PressInput, AHeldButtonRepeatsOnRealTimeUntilItIsHidden) {
    int count = 0;
    RepeatPressButton::Attach(button, [&] { ++count; });
    Time::SetScale(0);
    Down({0, 0});
    Seconds(0.5f);
    EXPECT_EQ(count, 3);
    // Hiding ends the hold although the finger never lifts, so showing the button again must not
    // resume the count.
    button.SetActive(false);
    button.SetActive(true);
    Seconds(1);
    EXPECT_EQ(count, 3);
    Up({0, 0});
}

}  // namespace

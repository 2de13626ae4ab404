#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "platform/app/App.h"
#include "platform/app/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Inspection.h"
#include "playtest/Driver.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/hub/CallSinglton.h"

// The whole game in this process, on a save in memory. A test writes the save that it needs, calls game.Start(),
// presses real controls and looks at the outcome. Any error in the log fails it.
class GameTest : public testing::Test {
protected:
    explicit GameTest(const Driver::Options& options = {})
        : game(options), errorsBefore_(Log::Count(Log::Level::Error)) {}

    void TearDown() override {
        FrameLoop::Shutdown();
        EXPECT_EQ(Log::Count(Log::Level::Error), errorsBefore_);
    }

    // The process dies without warning and is started again: only the save is left.
    void KillAndRestart() {
        Scene::Clear();
        GlobalParam::Reset();
        game.Start();
    }

    // Taps the control and gives the screen a moment to answer.
    void Press(std::string_view control, double thenWait = 0.3) {
        if (!game.Press(control)) ADD_FAILURE() << "no tap reaches " << control << "; there are:" << ControlNames();
        game.Wait(thenWait);
    }

    bool CanPress(std::string_view control) const { return game.Find(control).has_value(); }

    // False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 30) {
        constexpr double kStep = 0.1;
        for (double waited = 0; waited < seconds && !condition(); waited += kStep) game.Wait(kStep);
        return condition();
    }

    // Where a finger shoots in a battle: on the front of the shelf, in the middle.
    static Vec2 ShelfPoint() {
        constexpr Vec3 kFrontOfShelf{-1.5f, 0.27f, 0};
        return Screen::ToWindow(Camera::Main()->ToCanvas(kFrontOfShelf));
    }

    static bool Shows(std::string_view part) {
        return std::ranges::any_of(ui::VisibleTexts(),
                                   [&](const auto& shown) { return shown.text.find(part) != part.npos; });
    }

    static bool ShowsPicture(std::string_view path) {
        return std::ranges::any_of(ui::VisiblePictures(), [&](const std::string& shown) { return shown == path; });
    }

    static void ExpectAllTextsFit() {
        for (const auto& shown : ui::VisibleTexts()) EXPECT_TRUE(shown.fits) << shown.text;
    }

    Driver game;

private:
    static std::string ControlNames() {
        std::string names;
        for (const auto& control : ui::ReachableControls()) names += " " + control.name;
        return names;
    }

    int errorsBefore_;
};

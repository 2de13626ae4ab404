#pragma once

#include "platform/store/Prefs.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/records/NewSave.h"

// Points of the game for a test to start from. Write one before game.Start(), then change what the test is about.
namespace Saves {

// The starter party at home, with the story, the demo and every guide behind it.
inline void AfterTheTutorial() {
    constexpr int kGuides = 41;
    GetState::GameDataInstance();
    Saved::SetFlag(Key::DemoFlg, false);
    for (const auto marker : {Key::DemoEndFlg, Key::GiarPach, Key::DataPach_2, Key::LightPawoe_Patch,
                              Key::ReviewWindowFlg, Key::ReviewWindowFlg2}) {
        Saved::SetFlag(marker);
    }
    for (int guide = 0; guide < kGuides; ++guide) Saved::SetFlag(Key::TrainingTyutorealFlg(guide));
    // The day on which the driver's clock starts: its login bonus has been had.
    Prefs::SetString(Key::LastRewardDateUTC, "2026-01-15");
    Prefs::SetString(Key::LastRewardDateJPN, "2026-01-15");
}

}  // namespace Saves

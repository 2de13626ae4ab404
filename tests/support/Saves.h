#pragma once

#include "data/PlayerData.h"
#include "platform/store/Prefs.h"
#include "state/GlobalParam.h"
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

// Deep in the tower after the tutorial: every unit owned at level 100, the first five in the party, and rich.
inline void Veteran(int lastClearedFloor) {
    constexpr int kTopLevel = 99;       // shown as 100: levels count from 0
    constexpr int kFirstLevelCap = 14;  // raised by a level for each duplicate recruited
    AfterTheTutorial();
    for (int unit = 0; unit < PlayerData::kUnitCount; ++unit) {
        Prefs::SetInt(Key::PlayerLevel(unit), kTopLevel);
        Prefs::SetInt(Key::UnitMaxlevel(unit), kTopLevel - kFirstLevelCap);
    }
    for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) Prefs::SetInt(Key::NowPartyUnitID(slot, 0), slot);
    Saved::SetBigCount(Key::HaveGold, 9'000'000'000);
    Prefs::SetInt(Key::Gem, 90'000);
    Prefs::SetInt(Key::LastClearArea, lastClearedFloor);
}

}  // namespace Saves

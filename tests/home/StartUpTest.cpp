/*
 * Checks what happens between launching the game and the player's first move: choosing a language,
 * taking back what the demo earned, returning to an interrupted arena run, picking the one guide
 * to open, and repairing old saves. The start-up tests write a save first and then start or
 * restart, because these decisions are made at start. The repair tests need no game: they write
 * preferences, call RepairOldSave directly and read the result. Markers left in the save keep a
 * repair from running twice.
 */
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ids/GuideId.h"
#include "data/ids/MissionId.h"
#include "data/ids/Upgrade.h"
#include "guide/TyutorealControoler.h"
#include "home/startup/SaveRepairs.h"
#include "platform/device/Device.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

class StartUpTest : public GameTest {};

TEST_F(StartUpTest, TheFirstStartSpeaksTheDevicesLanguageAndAnyOtherGetsEnglish) {
    const struct {
        const char* locale;
        int language;
    } cases[] = {{"ja_JP.UTF-8", LanguageIndex::Japanese},     {"ko_KR", LanguageIndex::Korean},
                 {"zh_CN", LanguageIndex::TraditionalChinese}, {"zh-Hant", LanguageIndex::TraditionalChinese},
                 {"id_ID", LanguageIndex::Indonesian},         {"it_IT", LanguageIndex::English}};
    for (const auto& [locale, language] : cases) {
        // The preferences are wiped for each row because only a first start asks the device; a
        // language stored by the row before would be kept.
        Prefs::DeleteAll();
        Device::SetLocale(locale);
        KillAndRestart();
        EXPECT_EQ(GlobalParam::langage, language) << locale;
        // The default of -1 tells a language that was never stored from one that was.
        EXPECT_EQ(Prefs::GetInt(Key::Langage, -1), language) << locale;
    }
    Device::SetLocale("en_US");
}

TEST_F(StartUpTest, WhatTheDemoEarnedIsTakenBackOnceAndOnlyBeforeTheSecondFloor) {
    for (const int floor : {kNone, 0, 1}) {
        Saves::AfterTheTutorial();
        Saved::SetFlag(Key::DemoFlg);
        // For kNone the key is left out, which stands for a player who has cleared nothing.
        if (floor != kNone) Prefs::SetInt(Key::LastClearArea, floor);
        Prefs::SetInt(Key::Gem, 300);
        Prefs::SetString(Key::HaveGold, "500");
        Prefs::SetInt(Key::GiftMissonProgress(MissionId::Treasures), 5);
        Prefs::SetInt(Key::GiftMissonProgress(MissionId::Combo), 7);
        KillAndRestart();
        // With no floor or floor 0 the gems, gold and mission progress go back to zero and the
        // demo flag is cleared, so it cannot happen again. With floor 1 the 300 gems and 500 gold
        // stay, and so does the flag.
        const bool reset = floor <= 0;
        EXPECT_EQ(GlobalParam::haveGem, reset ? 0 : 300) << floor;
        EXPECT_EQ(Prefs::GetString(Key::HaveGold), reset ? "0" : "500") << floor;
        EXPECT_EQ(Prefs::GetInt(Key::GiftMissonProgress(MissionId::Combo)), reset ? 0 : 7) << floor;
        EXPECT_EQ(Saved::Flag(Key::DemoFlg), !reset) << floor;
        Prefs::DeleteAll();
    }
}

TEST_F(StartUpTest, AnInterruptedArenaRunGoesStraightBackToItsRound) {
    Saves::AfterTheTutorial();
    Saved::SetFlag(Key::LoadGameDataFlg);
    // The first flag says there is a run to resume and this one that it is an arena run; the round
    // is then read from the save into GlobalParam.
    Saved::SetFlag(Key::TogijyouFlg);
    Prefs::SetInt(Key::TogijyouRoundNum, 2);
    game.Start();
    game.Wait(0.1);
    EXPECT_EQ(Scene::Name(), "Battle");
    EXPECT_TRUE(GlobalParam::togijyouFlg);
    EXPECT_EQ(GlobalParam::togijyouRoundNum, 2);
}

TEST_F(StartUpTest, TheWelcomeComesBeforeAnyOtherGuideAndOnlyOneOpens) {
    Saves::AfterTheTutorial();
    // Clearing the flags makes three guides pending at once, and the ticket and the floor below
    // set up the other two, so the welcome has rivals to win against.
    for (const int guide : {GuideId::Welcome, GuideId::TreasuryUnlocked, GuideId::ArenaUnlocked})
        Saved::SetFlag(Key::TrainingTyutorealFlg(guide), false);
    Prefs::SetInt(Key::BunasGatyaTcikets, 1);
    Prefs::SetInt(Key::LastClearArea, 5);
    game.Start();
    game.Wait(0.5);
    EXPECT_TRUE(Hub().tyutorealControoler->IsOpen());
    EXPECT_EQ(Hub().tyutorealControoler->NowID(), GuideId::Welcome);
}

class SaveRepairTest : public testing::Test {
protected:
    void SetUp() override { Prefs::DeleteAll(); }

    // A unit whose first milestone grants an elemental upgrade, and that upgrade.
    static std::pair<int, int> UnitWithUpgradeAtFive() {
        // Searches the tables instead of naming a unit, so the test follows changes in the data.
        // It takes the first unit whose group begins with an id from FireAtk to DarkHp, which
        // relies on those ids being consecutive. With no match it returns kNone twice, and the
        // caller must check for that.
        for (int unit = 0; unit < PlayerData::kUnitCount; ++unit) {
            const int group = PlayerData::UnitDatas[unit][UnitCol::AbilityGroup];
            const int grant = PlayerData::UnitAbirtyGloopeDatas[group][0];
            if (grant >= Upgrade::FireAtk && grant <= Upgrade::DarkHp) return {unit, grant};
        }
        return {kNone, kNone};
    }
};

TEST_F(SaveRepairTest, UpgradesAreCountedAnewFromArenaRanksAndUnitsAtTheirFifthLevel) {
    const auto [unit, grant] = UnitWithUpgradeAtFive();
    ASSERT_NE(unit, kNone);
    Prefs::SetInt(Key::PlayerLevel(unit), 3);  // shown as level 4: no milestone yet
    // A false count of 9 that the repair must discard: the result is 0, so levels are counted anew
    // and not added to what was stored.
    Prefs::SetInt(Key::MusouPower(grant), 9);
    RepairOldSave();
    EXPECT_EQ(Saved::UpgradeLevel(grant), 0) << "a save without arena ranks got something for them";

    // This also removes the markers of the first repair, without which the second call would do
    // nothing.
    Prefs::DeleteAll();
    // Levels are stored one lower than shown, so 4 is level 5 and reaches the first milestone.
    Prefs::SetInt(Key::PlayerLevel(unit), 4);
    Prefs::SetInt(Key::ClearTogijyouRankID, 2);
    RepairOldSave();
    std::map<int, int> expected;
    // The cleared rank is the highest one, so rank 2 pays for ranks 0, 1 and 2. Rewards are
    // tallied in a map because two ranks, or a rank and the unit, may raise the same upgrade.
    for (int rank = 0; rank <= 2; ++rank) {
        if (const int reward = GameData::TogijyouData[rank][ArenaCol::Reward]; reward != kNone) ++expected[reward];
    }
    ++expected[grant];
    for (const auto& [upgrade, level] : expected) EXPECT_GE(Saved::UpgradeLevel(upgrade), level) << upgrade;
    for (const auto marker : {Key::GiarPach, Key::DataPach_2, Key::LightPawoe_Patch})
        EXPECT_TRUE(Prefs::HasKey(marker));

    // Each runs once in a save's life.
    const int before = Saved::UpgradeLevel(grant);
    RepairOldSave();
    EXPECT_EQ(Saved::UpgradeLevel(grant), before);
}

TEST_F(SaveRepairTest, OldGearSlotsMoveIntoTheirDeck) {
    Prefs::SetInt(Key::GiarDeckID, 2);
    Prefs::SetInt(Key::EquipeGiar(0), 4);
    Prefs::SetInt(Key::EquipeGiar(1), kNone);
    // Slot 0 moves to the key for deck 2 with its gear 4. Slot 1 is empty, and no key may be made
    // for it.
    RepairOldSave();
    EXPECT_EQ(Prefs::GetInt(Key::EquipeGiar(0, 2), kNone), 4);
    EXPECT_FALSE(Prefs::HasKey(Key::EquipeGiar(1, 2)));
}

}  // namespace

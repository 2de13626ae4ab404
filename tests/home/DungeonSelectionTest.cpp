/*
 * Covers the ways from the dungeon window into a battle: floors, arena ranks and daily trials,
 * each of which leaves its choice in GlobalParam or the save for the battle scene to find. Tests
 * write the progress first and then call OpenTab, which starts the game, waits out the fade and
 * opens the list. Plates are addressed by their number, which is a floor, a rank or a trial slot
 * depending on the tab. The last tests call ChallengeRules directly, without starting the game.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ids/GuideId.h"
#include "data/ids/Upgrade.h"
#include "home/HomeControoler.h"
#include "home/dungeon/ChallengeRules.h"
#include "platform/render/Screen.h"
#include "platform/ui/Placement.h"
#include "state/hub/CallSinglton.h"
#include "state/hub/SettingManerger.h"
#include "state/text/LocaraizeText.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

class DungeonSelectionTest : public GameTest {
protected:
    // An empty name stays on the list of floors, the tab that the window opens with.
    void OpenTab(std::string_view tab) {
        game.Start();
        game.Wait(0.5);  // The home screen fades in.
        Press("HomeControoler.OpenDungeonSelectWindow");
        if (!tab.empty()) Press(tab);
    }

    static std::string Plate(int num) { return "DungeonPlate.GameStartButton:" + std::to_string(num); }
};

TEST_F(DungeonSelectionTest, AFloorFromTheListStartsItsRunAfterTheFadeAndTheFadeTakesEveryTap) {
    Saves::AfterTheTutorial();
    Prefs::SetInt(Key::LastClearArea, 4);
    // A leftover from a treasury run. Starting an ordinary floor has to clear it, or the run would
    // be taken for another kind.
    GlobalParam::ferverDungeonFlg = true;
    OpenTab({});
    // Areas count from 0 and names from 1: with area 4 cleared the next one is area 5, shown as
    // "Floor 6".
    EXPECT_TRUE(Shows("Floor 6"));
    EXPECT_FALSE(Shows("Floor 7"));

    // After 0.1 seconds the fade is still running, so the scene is still Home while the other
    // plates must already be dead.
    Press(Plate(2), 0.1);
    EXPECT_FALSE(CanPress(Plate(3))) << "a second run could be started during the fade";
    EXPECT_EQ(Scene::Name(), "Home");
    ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Battle"; }, 3));
    EXPECT_EQ(GlobalParam::areaID, 2);
    EXPECT_FALSE(GlobalParam::charengeDungeonFlg || GlobalParam::togijyouFlg || GlobalParam::ferverDungeonFlg);
}

TEST_F(DungeonSelectionTest, ANewSaveOffersOneNamelessFloor) {
    GetState::GameDataInstance();
    Saved::SetFlag(Key::TrainingTyutorealFlg(0));
    OpenTab({});
    EXPECT_TRUE(CanPress(Plate(0)));
    EXPECT_FALSE(CanPress(Plate(1)));
    EXPECT_TRUE(Shows("???"));
}

TEST_F(DungeonSelectionTest, TheArenaOpensAtTheNextRankAndOnlyClearedRanksAndTheNextCanBeChosen) {
    const struct {
        int cleared;  // kNone: no rank yet
        // The rank after the last one cleared, 11 after 10. With the whole table cleared there is
        // none, so the last rank is offered again.
        int next;
    } cases[] = {{kNone, 0}, {10, 11}, {GameData::TogijyouData.Rows() - 1, GameData::TogijyouData.Rows() - 1}};
    for (const auto& [cleared, next] : cases) {
        Saves::AfterTheTutorial();
        if (cleared != kNone) Prefs::SetInt(Key::ClearTogijyouRankID, cleared);
        OpenTab("DungeonControoler.CharenjiDngeonButton2");
        EXPECT_TRUE(CanPress(Plate(next))) << cleared;
        if (cleared != kNone) {
            EXPECT_TRUE(CanPress(Plate(cleared))) << cleared;
        }
        // The last case has no rank beyond its own, so there is no locked plate to look for.
        if (next + 1 < GameData::TogijyouData.Rows()) {
            EXPECT_FALSE(CanPress(Plate(next + 1))) << "a locked rank can be chosen";
        }
        EXPECT_EQ(Shows("CLEAR"), cleared != kNone);
        // The cases share one test body. Restarting and wiping the save keeps the rank of one from
        // reaching the next.
        KillAndRestart();
        Prefs::DeleteAll();
    }
}

TEST_F(DungeonSelectionTest, TheGuidesHandLiesOnTheNextArenaRankWhereverTheListShowsIt) {
    // The first rank is the last row, at the foot of the list; the twelfth comes to its top.
    for (const int cleared : {kNone, 10}) {
        Saves::AfterTheTutorial();
        if (cleared != kNone) Prefs::SetInt(Key::ClearTogijyouRankID, cleared);
        OpenTab("DungeonControoler.CharenjiDngeonButton2");
        // The sum relies on kNone being -1: no rank yet gives plate 0, and 10 gives plate 11, the
        // twelfth rank.
        const auto plate = game.Find(Plate(cleared + 1));
        ASSERT_TRUE(plate.has_value()) << cleared;
        const GameObject& hand = *Hub().homeControoler->tyutorealHand[HomeHand::ArenaRank];
        // Find gives a point on the screen and the placement is in canvas units, so the point is
        // converted before the two are compared.
        EXPECT_TRUE(ui::PlacementOf(*hand.Parent()).Contains(Screen::ToCanvas(*plate))) << cleared;
        KillAndRestart();
        Prefs::DeleteAll();
    }
}

TEST_F(DungeonSelectionTest, LockedTabsAndClearedTrialsAreRefusedWithAToast) {
    Saves::AfterTheTutorial();
    OpenTab("DungeonControoler.CharenjiDngeonButton");
    EXPECT_TRUE(Shows(LocaraizeText::Ui(UiText::TrialZoneLocked)));
    EXPECT_FALSE(Shows(LocaraizeText::Ui(UiText::Rules)));

    Prefs::SetInt(Key::MusouPower(Upgrade::ChallengeUnlock), 1);
    Prefs::SetInt(Key::CharengeDungeonClearFlg(1), 1);
    Press("DungeonControoler.CharenjiDngeonButton");
    Press(Plate(1), 0.1);
    EXPECT_TRUE(Shows(LocaraizeText::Ui(UiText::TrialAlreadyCleared)));
    // Three seconds is as long as the other tests allow a run to start, so still being at Home
    // means that the tap was refused.
    game.Wait(3);
    EXPECT_EQ(Scene::Name(), "Home");

    Press(Plate(2));
    ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Battle"; }, 3));
    EXPECT_TRUE(GlobalParam::charengeDungeonFlg);
    EXPECT_EQ(GlobalParam::charengeDungeonPos, 2);
    // The area is the row of the challenge table that the day's rotation puts in slot 2, not the
    // slot number itself.
    EXPECT_EQ(GlobalParam::areaID, ChallengeRules::DungeonInSlot(2));
}

TEST_F(DungeonSelectionTest, TheArenaStartsOnlyWithThreePartiesThatEachKeepToTheCost) {
    Saves::AfterTheTutorial();
    Saved::SetFlag(Key::TrainingTyutorealFlg(GuideId::ArenaUnlocked));
    Prefs::SetInt(Key::ClearTogijyouRankID, 4);
    // The five dearest units make a party that no early cost limit allows.
    std::vector<int> units(PlayerData::kUnitCount);
    std::iota(units.begin(), units.end(), 0);
    // Sorts the unit numbers by their cost, highest first, so the first five are the dearest.
    std::ranges::sort(units, std::greater{}, [](int unit) { return PlayerData::UnitDatas[unit][UnitCol::Cost]; });
    for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) {
        Saved::AddUnit(units[slot]);
        Prefs::SetInt(Key::NowTogijyouPartyUnitID(slot, 2), units[slot]);
    }
    // The second party is left empty, so the first attempt fails on a missing party before cost
    // can matter. The third party already holds the five dearest units.
    for (int slot = 0; slot < GlobalParam::kPartySize; ++slot)
        Prefs::SetInt(Key::NowTogijyouPartyUnitID(slot, 1), kNone);
    OpenTab("DungeonControoler.CharenjiDngeonButton2");
    Press(Plate(5));
    Press("DungeonControoler.StartTougijyou");
    EXPECT_TRUE(Shows(LocaraizeText::Ui(UiText::OrganizeArenaParties)));

    // A single unit is enough to make a party. Now the cost of the third party is the one obstacle
    // left.
    Prefs::SetInt(Key::NowTogijyouPartyUnitID(0, 1), Saved::DeckUnit(0, 0));
    Press("DungeonControoler.StartTougijyou", 2.5);
    EXPECT_EQ(Scene::Name(), "Home") << "a party over its cost went into the arena";
    // Checking the third party must not leave it selected, because the totals on screen belong to
    // the selected one.
    EXPECT_EQ(GlobalParam::togijyouDeckNum, 0) << "the totals shown are another party's";

    // Slot 0 is kept, so the third party still exists, now with one unit that fits the limit.
    for (int slot = 1; slot < GlobalParam::kPartySize; ++slot)
        Prefs::SetInt(Key::NowTogijyouPartyUnitID(slot, 2), kNone);
    Press("DungeonControoler.StartTougijyou");
    ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Battle"; }, 3));
    EXPECT_TRUE(GlobalParam::togijyouFlg);
    EXPECT_EQ(Prefs::GetInt(Key::TogijyouRankID), 5);
    // The default of -1 tells a round that was stored as 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt(Key::TogijyouRoundNum, -1), 0);
}

TEST(ChallengeRulesTest, TheDaysRotationWrapsAroundTheTable) {
    Prefs::DeleteAll();
    const int last = GameData::CharangeDungeonData.Rows() - 1;
    // Starting at the last row, slot 0 is that row, and the slots after it continue at rows 0 and
    // 1 instead of running past the table.
    Prefs::SetInt(Key::TmpCharengeDungeonID, last);
    EXPECT_EQ(ChallengeRules::DungeonInSlot(0), last);
    EXPECT_EQ(ChallengeRules::DungeonInSlot(1), 0);
    EXPECT_EQ(ChallengeRules::DungeonInSlot(2), 1);
}

TEST(ChallengeRulesTest, EachRuleOfADungeonIsALineAndNoRuleIsNone) {
    for (int dungeon = 0; dungeon < GameData::CharangeDungeonData.Rows(); ++dungeon) {
        const auto row = GameData::CharangeDungeonData[dungeon];
        // Counts the rules from the raw row. The cost limit and the special rule use kNone for
        // "not set", while the other columns use 0, so the two kinds need different tests.
        int rules = (row[ChallengeCol::CostLimit] != kNone) + (row[ChallengeCol::ShotLimit] > 0) +
                    (row[ChallengeCol::NoHealing] > 0) + (row[ChallengeCol::ChargePenalty] > 0) +
                    (row[ChallengeCol::BurstTimeCut] > 0) + (row[ChallengeCol::BurstGainCut] > 0) +
                    (row[ChallengeCol::HealCut] > 0) + (row[ChallengeCol::Rule] != kNone);
        const std::string text = ChallengeRules::RuleText(dungeon);
        if (rules == 0) {
            EXPECT_EQ(text, LocaraizeText::Ui(UiText::None));
        } else {
            // Lines are separated by a break with none after the last, so three rules hold two
            // breaks.
            EXPECT_EQ(std::ranges::count(text, '\n') + 1, rules) << text;
            EXPECT_TRUE(text.starts_with("・")) << text;
        }
    }
}

}  // namespace

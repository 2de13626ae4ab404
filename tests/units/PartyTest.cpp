// Forming the party through the unit list.
#include "UnitsFixture.h"
#include "units/recruit/TavernRules.h"

namespace {

using Party = UnitsTest;

int DeckSlot(int slot) {
    return Prefs::GetInt(Key::NowPartyUnitID(slot, 0), kNone);
}

TEST_F(Party, TakesAUnitInMakesItLeaderAndHandsTheLeadOnWhenTheLeaderLeaves) {
    Start();
    Press("HomeControoler.OpenUnitChangeWindow:0");
    Press("UnitIcon.Button:" + std::to_string(kFein));
    EXPECT_EQ(DeckSlot(3), kFein);  // the lowest free slot

    Press("UnitListWindow.LeaderChangeButton");
    EXPECT_TRUE(Shows("Select a leader"));
    Press("UnitIcon.Button:" + std::to_string(kFein));
    EXPECT_EQ(DeckSlot(0), kFein);
    EXPECT_EQ(DeckSlot(3), kKatia);
    EXPECT_EQ(GlobalParam::PartyUnitID[0], kFein);

    // Tapping the leader removes it, and the first member after it leads.
    const int second = DeckSlot(1);
    Press("UnitIcon.Button:" + std::to_string(kFein));
    EXPECT_EQ(DeckSlot(0), second);
    EXPECT_EQ(DeckSlot(1), kNone);
}

TEST_F(Party, RefusesWithAToastAndChangesNothing) {
    for (int slot = 1; slot < 5; ++slot) Prefs::SetInt(Key::NowPartyUnitID(slot, 0), kNone);
    Start();
    Press("HomeControoler.OpenUnitChangeWindow:0");
    Press("UnitIcon.Button:" + std::to_string(kKatia));
    EXPECT_TRUE(Shows("You cannot remove all units"));
    EXPECT_EQ(DeckSlot(0), kKatia);

    Press("UnitListWindow.LeaderChangeButton");
    Press("UnitIcon.Button:" + std::to_string(kFein));
    EXPECT_TRUE(Shows("Only units in the party can be set as leader."));
    EXPECT_EQ(DeckSlot(0), kKatia);
}

TEST_F(Party, RefusesAUnitOverTheCostLimit) {
    // Three units of cost 30 already pass the limit of 70, so Fein's 10 cannot join them.
    constexpr int kPricey[] = {42, 43, 44};
    for (int slot = 0; slot < 3; ++slot) {
        Saved::AddUnit(kPricey[slot]);
        Prefs::SetInt(Key::NowPartyUnitID(slot, 0), kPricey[slot]);
    }
    Start();
    ASSERT_GT(GlobalParam::totalCost + 10, GlobalParam::maxCost);
    Press("HomeControoler.OpenUnitChangeWindow:0");
    Press("UnitIcon.Button:" + std::to_string(kFein));
    EXPECT_TRUE(Shows("Cost Over"));
    EXPECT_EQ(DeckSlot(3), kNone);
}

TEST_F(Party, EquipsEveryUnitAndTakesEverythingOffAgainAfterAsking) {
    Start();
    Press("HomeControoler.OpenUnitChangeWindow:0");
    Press("UnitListWindow.AutoEquipe");
    Press("YesNoButtonControoler.Button1");
    EXPECT_TRUE(Shows("Auto-equip complete"));
    // The leader comes first, so the one sword and the one armour are hers.
    EXPECT_EQ(Saved::WornItem(0, kKatia), kSword);
    EXPECT_EQ(Saved::WornItem(1, kKatia), kArmour);

    Press("UnitListWindow.AllEquipeParge");
    Press("YesNoButtonControoler.Button1");
    EXPECT_TRUE(Shows("Removed all equipment from all units"));
    EXPECT_EQ(Saved::WornItem(0, kKatia), kNone);
    EXPECT_EQ(Saved::WornItem(1, kKatia), kNone);
}

TEST_F(Party, SelectRecruitmentChoosesAnOfferedUnitForItsSlot) {
    Start();
    Prefs::DeleteKey(Key::PremiamUnit(2));  // a slot that lost its choice offers its first unit, here as in the tavern
    Press("HomeControoler.OpenGatyaWindow");
    Press("GatyaControoler.ChangeTab:1");
    Press("GatyaControoler.OpenPremiamList:0");
    ASSERT_TRUE(CanPress("UnitIcon.Button:14"));
    // The units already chosen for the other slots cannot be chosen again.
    EXPECT_FALSE(CanPress("UnitIcon.Button:" + std::to_string(Prefs::GetInt(Key::PremiamUnit(1)))));
    EXPECT_FALSE(CanPress("UnitIcon.Button:" + std::to_string(Tavern::SelectedUnit(2))));
    Press("UnitIcon.Button:" + std::to_string(kKatia));
    EXPECT_EQ(Prefs::GetInt(Key::PremiamUnit(0)), kKatia);
    EXPECT_FALSE(CanPress("UnitIcon.Button:14"));  // another offered unit: the list has gone
}

TEST_F(Party, ChoosesTheDeckInUseFromTheOverview) {
    Start();
    Press("HomeControoler.OpenPartyWindow");
    Press("PartyWindow.DeckChange:3");
    EXPECT_EQ(Prefs::GetInt(Key::NowDeackNum), 3);
    EXPECT_EQ(GlobalParam::PartyUnitID[0], Prefs::GetInt(Key::NowPartyUnitID(0, 3)));
    Press("PartyWindow.EditParty");
    EXPECT_TRUE(Shows("Select party members"));
}

}  // namespace

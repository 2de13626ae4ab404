// The developer's panel, pressed as a developer presses it, and the saves that it leaves for a normal start.
#include "data/PlayerData.h"
#include "field/debug/bugScpiot.h"
#include "platform/scene/Scene.h"
#include "state/GetState.h"
#include "state/SceneNames.h"
#include "state/records/ItemDataManager.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

constexpr int kUnits = PlayerData::kUnitCount;

class DebugPanel : public GameTest {
protected:
    explicit DebugPanel(bool debug = true) : GameTest({.debug = debug}) {}

    void SetUp() override { Saves::AfterTheTutorial(); }

    void StartAtHome() {
        game.Start();
        ASSERT_TRUE(WaitUntil(AtHome));
        game.Wait(0.5);
    }

    static bool AtHome() { return Scene::Name() == SceneName::Home && !Scene::IsLoadPending(); }
    static bugScpiot& Panel() { return *CallSinglton::setting->bs; }

    static bool WearsNothing(int unit) {
        for (int slot = 0; slot < Saved::kEquipSlots; ++slot) {
            if (Prefs::GetInt(Key::EpuipeMaterial(slot, unit), 0) != -1) return false;
            if (Prefs::GetInt(Key::EpuipeOrb(slot, unit), 0) != -1) return false;
        }
        return true;
    }
};

class WithoutDebug : public DebugPanel {
protected:
    WithoutDebug() : DebugPanel(false) {}
};

TEST_F(WithoutDebug, NoScreenHasThePanel) {
    StartAtHome();
    EXPECT_FALSE(CallSinglton::setting->bs);
    for (const auto& control : ui::ReachableControls()) EXPECT_EQ(control.name.find("bugScpiot"), std::string::npos);
}

// The heaviest button: everything open, then a fresh home screen, and a normal start afterwards finds it all.
TEST_F(DebugPanel, UnlockingEverythingLeavesASaveThatTheGameLoads) {
    StartAtHome();
    Press("bugScpiot.ShowDebugButton");
    Press("bugScpiot.GetAllUnit", 1);
    ASSERT_TRUE(WaitUntil(AtHome));
    KillAndRestart();
    ASSERT_TRUE(WaitUntil(AtHome));
    for (int unit = 0; unit < kUnits; ++unit) {
        EXPECT_EQ(Saved::UnitLevel(unit), 79) << unit;
        EXPECT_TRUE(WearsNothing(unit)) << unit;
    }
    EXPECT_EQ(Saved::LastClearArea(), 80);
    EXPECT_TRUE(Saved::Flag(Key::DataPach_2));  // the start-up counted the upgrades again
    game.Wait(1);
    EXPECT_TRUE(CanPress("HomeControoler.OpenDungeonSelectWindow"));
}

TEST_F(DebugPanel, WipingTheSaveStartsTheGameAfresh) {
    StartAtHome();
    Press("bugScpiot.ShowDebugButton");
    Panel().DetaReset();
    ASSERT_TRUE(WaitUntil([] { return Scene::Name() == SceneName::Event; }));
    EXPECT_TRUE(Saved::Flag(Key::DemoFlg));
}

// Units that the panel grants come with their equipment keys, and levels and floors keep to what the game reads.
TEST_F(DebugPanel, GrantsKeepUnitsLevelsAndFloorsWithinBounds) {
    Prefs::SetInt(Key::PlayerLevel(2), 50);
    Prefs::SetInt(Key::LastClearArea, 1);
    StartAtHome();
    Press("bugScpiot.ShowDebugButton");
    Press("bugScpiot.GEtNakama");
    for (int unit = 0; unit < kUnits; ++unit) EXPECT_EQ(Saved::UnitLevel(unit), 3) << unit;
    EXPECT_TRUE(WearsNothing(kUnits - 1));

    Press("bugScpiot.ChangeLevel:-10");
    EXPECT_EQ(Prefs::GetInt(Key::PlayerLevel(2)), 0);
    Panel().ChangeLevel(1000);
    EXPECT_EQ(Prefs::GetInt(Key::PlayerLevel(2)), GlobalParam::maxLevel);

    Panel().CleaerDungeon(-10);
    EXPECT_EQ(Prefs::GetInt(Key::LastClearArea), 0);

    // Below the second floor the quick clear's rewards are of the first.
    const int64_t gold = GlobalParam::haveGold;
    const int gems = GlobalParam::haveGem;
    Press("bugScpiot.QuiqClear");
    EXPECT_EQ(GlobalParam::areaID, 0);
    EXPECT_GT(GlobalParam::haveGold, gold);
    EXPECT_EQ(Prefs::GetString(Key::HaveGold), std::to_string(GlobalParam::haveGold));
    EXPECT_EQ(Prefs::GetInt(Key::Gem), gems + 25);
    int items = 0;
    for (int slot = 0; slot < GlobalParam::haveMaxItemNum; ++slot) items += ItemDataManager::HasItem(slot);
    EXPECT_EQ(items, 5);
    EXPECT_FALSE(Panel().LastItemText().empty());
}

// Fitting picks the best free piece by rarity and level, and deleting the gear takes it off whoever wore it.
TEST_F(DebugPanel, BestGearIsFittedOnceAndDeletedGearIsTakenOff) {
    StartAtHome();
    for (int i = 0; i < 6; ++i) Panel().GetItem();
    const int leader = Saved::PartyUnit(0);
    Panel().RecomendEquipe(leader);
    const int worn = Saved::WornItem(0, leader);
    ASSERT_NE(worn, -1);
    GetState::GetMaterialDataList(0, false, -1);
    for (const MaterialDataList& free : GetState::haveMaterialDataList) {
        EXPECT_NE(free.dataIndex, worn);
        EXPECT_FALSE(bugScpiot::CompareRearty(free, MaterialDataList::FromItem(GetState::ItemDatas(worn), worn)));
    }

    Panel().DellAllIesms();
    EXPECT_EQ(Saved::WornItem(0, leader), -1);
    EXPECT_EQ(Prefs::GetInt(Key::EpuipeMaterial(0, leader)), -1);
    EXPECT_FALSE(ItemDataManager::HasItem(worn));
    KillAndRestart();
    ASSERT_TRUE(WaitUntil(AtHome));
}

TEST_F(DebugPanel, TheBattleButtonsFireWinAndSpeedUp) {
    StartAtHome();
    Scene::Load(SceneName::Battle);
    ASSERT_TRUE(WaitUntil([] { return GlobalParam::nowStep == STEP::GAME && CallSinglton::setting->bs; }));
    Press("bugScpiot.ShowDebugButton");

    const int shotsBefore = GlobalParam::charengeDungeonCount;
    Press("bugScpiot.AutoShot", 2.5);
    EXPECT_TRUE(GlobalParam::autoShotFlg);
    EXPECT_LE(GlobalParam::charengeDungeonCount, shotsBefore - 3);
    Press("bugScpiot.AutoShot");
    const int shotsAfter = GlobalParam::charengeDungeonCount;
    game.Wait(3);
    EXPECT_EQ(GlobalParam::charengeDungeonCount, shotsAfter);
    EXPECT_TRUE(Shows("自動射出OFF"));

    // Two rounds of fire side by side; turning one flag off stops both and leaves the other flag on.
    Press("bugScpiot.AutoShot");
    Press("bugScpiot.AutoBattle");
    Press("bugScpiot.AutoShot");
    const int quiet = GlobalParam::charengeDungeonCount;
    game.Wait(3);
    EXPECT_EQ(GlobalParam::charengeDungeonCount, quiet);
    EXPECT_TRUE(GlobalParam::autoBattleFlg);
    EXPECT_TRUE(Shows("自動バトルON"));
    Press("bugScpiot.AutoBattle");

    Press("bugScpiot.GameSpeedUp");
    EXPECT_EQ(Time::Scale(), 1.0f);
    Press("bugScpiot.GameSpeedUp");
    EXPECT_EQ(Time::Scale(), 3.0f);

    Press("bugScpiot.Victory", 1);
    EXPECT_EQ(GlobalParam::nowStep, STEP::GAMECLEAR);
}

}  // namespace

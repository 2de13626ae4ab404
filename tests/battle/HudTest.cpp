#include "battle/hud/GameView.h"
#include "data/EnemyData.h"
#include "data/PlayerData.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "state/SaveKeys.h"
#include "state/hub/SettingManerger.h"
#include "state/text/LocaraizeText.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

class HudTest : public GameTest {
protected:
    void SetUp() override {
        Saves::AfterTheTutorial();
        Prefs::SetInt(Key::LoadGameDataFlg, 1);
        Prefs::SetString(Key::SavePlayerHP, "30");
        Prefs::SetString(Key::SavePlayerVarrider, "0");
        game.Start();
        ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Battle" && GlobalParam::nowStep == STEP::GAME; }));
        // An empty shelf, so that no catch adds to what the test does.
        for (GameObject* coin : Scene::FindAllWithTag("Coin")) coin->Destroy();
        game.Wait(3.5);
    }

    static GameView& View() { return *Hub().gameView; }
};

TEST_F(HudTest, ThePartysHpShowsItsBarrierAndNeverGoesBelowZero) {
    GlobalParam::PlayerVariier = 12;
    game.Wait(0.6);
    EXPECT_TRUE(Shows("30 (12)/"));
    GlobalParam::PlayerVariier = 0;
    GlobalParam::PlayerHP = -50;
    game.Wait(0.6);
    EXPECT_EQ(GlobalParam::PlayerHP, 0);
    EXPECT_TRUE(Shows("0/" + std::to_string(GlobalParam::PlayerMaxHP)));
    EXPECT_FALSE(Shows("("));
}

TEST_F(HudTest, HitsInQuickSuccessionMakeACombo) {
    View().ShowCombo();
    EXPECT_FALSE(Shows("COMBO"));
    View().ShowCombo();
    game.Wait(0.1);
    EXPECT_TRUE(Shows("COMBO"));
    EXPECT_EQ(GlobalParam::comboCount, 2);
    game.Wait(3.5);
    EXPECT_EQ(GlobalParam::comboCount, 0);
    EXPECT_FALSE(Shows("COMBO"));
    View().ShowCombo();
    EXPECT_EQ(GlobalParam::comboCount, 1);
}

TEST_F(HudTest, TheSkillWindowExplainsAndClosesOnTheSecondPress) {
    View().ShowSkillWindow(GlobalParam::BattleSkillID[0], 0);
    game.Wait(0.1);
    EXPECT_TRUE(Shows(LocaraizeText::SkillName(GlobalParam::BattleSkillID[0])));
    EXPECT_TRUE(Shows(LocaraizeText::LeaderSkillName(GlobalParam::leaderSkillId)));
    View().ShowSkillWindow(GlobalParam::BattleSkillID[0], 0);
    game.Wait(0.1);
    EXPECT_FALSE(Shows(LocaraizeText::SkillName(GlobalParam::BattleSkillID[0])));

    // The enemy's side: no leader, and a skill that is ready shows its count of 0.
    GlobalParam::enemySkillChageNum = 0;
    View().ShowSkillWindow(kNone, GlobalParam::kEnemySlot);
    game.Wait(0.1);
    EXPECT_TRUE(Shows("This enemy has no skill to use."));
    EXPECT_FALSE(Shows(LocaraizeText::LeaderSkillName(GlobalParam::leaderSkillId)));
    View().HideSkillWindow();
}

}  // namespace

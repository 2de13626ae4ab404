/*
 * Plays a real battle restored from a prepared save and judges the fight's display by what the
 * canvases hold. Two snapshot types walk the canvases and keep the areas of the pieces that a test
 * compares, so a check on movement takes a new snapshot after each short wait. The tests change
 * the global state or call the hub's objects directly, then let game time pass before they read
 * the screen. All of them rely on the start made in SetUp: 30 HP, no barrier and an empty shelf.
 */
#include "battle/combat/BattleFanction.h"
#include "battle/hud/GameView.h"
#include "battle/party/CharaWindow.h"
#include "battle/skills/SkillControoler.h"
#include "data/EnemyData.h"
#include "data/PlayerData.h"
#include "data/ids/GuideId.h"
#include "field/slot/SlotScript.h"
#include "guide/TyutorealControoler.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Control.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Text.h"
#include "state/SaveKeys.h"
#include "state/hub/SettingManerger.h"
#include "state/text/LocaraizeText.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

class HudTest : public GameTest {
protected:
    // The stored flag and HP make the game resume a run, so the battle is reached without a tap in
    // the menus. The HP test later reads the 30 set here. The step must be GAME as well, since the
    // scene has its name before the fight accepts play.
    void SetUp() override {
        Saves::AfterTheTutorial();
        Prefs::SetInt(Key::LoadGameDataFlg, 1);
        Prefs::SetString(Key::SavePlayerHP, "30");
        Prefs::SetString(Key::SavePlayerVarrider, "0");
        game.Start();
        ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Battle" && GlobalParam::nowStep == STEP::GAME; }));
        // An empty shelf, so that no catch adds to what the test does.
        for (GameObject* coin : Scene::FindAllWithTag("Coin")) coin->Destroy();
        // A combo without further hits is back at 0 after this long, as the combo test checks, so
        // one begun by an early catch does not carry over into a test.
        game.Wait(3.5);
    }

    static GameView& View() { return *Hub().gameView; }
};

// Two areas meet when the part of one that lies within the other is not empty.
bool Meet(const ui::Area& a, const ui::Area& b) {
    return !a.Within(b).IsEmpty();
}

// Where the first panel's ready label and the guide's hand lie now, on the canvas.
struct HandOverPanel {
    // Stays empty when the first panel has no text that reads OK, which the test treats as a
    // failure of its own.
    ui::Area label;
    ui::Area picture;
    Vec2 fingertip{0};
    bool handShown = false;

    // The picture is taken from the child of the object named Hand, while the fingertip is the
    // origin of Hand itself. The two therefore answer different questions: what the hand covers
    // and where it points.
    static HandOverPanel Now() {
        HandOverPanel found;
        const GameObject& panel = Hub().charaWindow[0]->Object();
        ui::WalkCanvases([&](GameObject& object, const ui::Placement& placement) {
            if (object.Parent() && object.Parent()->name == "Hand") found.picture = placement.Bounds();
            if (object.name == "Hand") {
                found.fingertip = placement.origin;
                found.handShown = true;
            }
            // Other panels can read OK too, so the text counts only if the CharaWindow above it is
            // the first panel's.
            const auto* text = object.Get<ui::Text>();
            if (text && text->GetText() == "OK" && object.GetInParents<CharaWindow>() == panel.Get<CharaWindow>())
                found.label = placement.Bounds();
        });
        return found;
    }
};

// The damage numbers on the screen now, each as drawn, and the Fate Slot if it shows.
struct NumbersOnScreen {
    std::vector<std::pair<ui::Area, float>> numbers;  // with their opacity
    // Has no value while no FateSlot is met on the canvases, which tells a closed slot from one
    // with an empty area.
    std::optional<ui::Area> slot;

    static NumbersOnScreen Now() {
        NumbersOnScreen found;
        ui::WalkCanvases([&](GameObject& object, const ui::Placement& placement) {
            if (object.name == "FateSlot") found.slot = placement.Bounds();
            // Only direct children of DamagePopups count as damage numbers; other texts on the
            // canvases are passed over.
            auto* text = object.Get<ui::Text>();
            if (!text || !object.Parent() || object.Parent()->name != "DamagePopups") return;
            // The area comes from the laid-out text times its scale on the canvas, so it follows a
            // number that grows or shrinks: an extent of 100 by 40 at scale 1.5 counts as 150 by
            // 60.
            found.numbers.emplace_back(ui::Area::Around(placement.origin, text->Layout().extent * placement.Scale()),
                                       placement.tint.a);
        });
        return found;
    }
};

// Each pass sends 25 numbers: one for each of the first ten blows, and three more at blows 0, 4,
// 8, 12 and 16. The last ten blows add no party damage, so the check also covers the time in which
// the crowd thins out.
TEST_F(HudTest, DamageNumbersInQuickSuccessionNeitherCoverOneAnotherNorTheSlot) {
    constexpr float kBlowGap = 0.15f;  // between the party's blows of one catch
    for (const bool slot : {false, true}) {
        SCOPED_TRACE(slot ? "with the slot spinning" : "on the open field");
        if (slot) {
            // Spins in stock keep it open for longer than the blows last.
            for (int spin = 0; spin < 3; ++spin) Hub().slotScript->SetSlotCoin();
            game.Wait(0.4);
        }
        BattleFanction& battle = *Hub().battleFanction;
        size_t most = 0;
        int overTheSlot = 0;
        int crossing = 0;  // frames by pairs
        for (int blow = 0; blow < 20; ++blow) {
            // The values run from 1234 to 10207, so both four and five digits are tried, and the
            // second argument goes through 0 to 4 twice.
            if (blow < 10) battle.ShowDamageText(1234 + blow * 997, blow % 5, true);
            if (blow % 4 == 0) {
                // What the party suffers may come together: the enemy's blow and poison at one shot.
                battle.ShowDamageText(1500, PopupKind::PartyHurt, false);
                battle.ShowDamageText(45, PopupKind::Poison, false);
                battle.ShowDamageText(8800, PopupKind::Heal, false);
            }
            // Five frames of 1/32 second pass for each blow, 0.15625 seconds in all, because the
            // fifth still begins at 0.125, before the gap of 0.15 is over.
            for (double waited = 0; waited < kBlowGap; waited += 1.0 / 32) {
                game.Wait(1.0 / 32);
                const NumbersOnScreen now = NumbersOnScreen::Now();
                // Checked on each frame, because a slot that closed early would leave nothing to
                // cover and let the count below stay at 0 for the wrong reason.
                ASSERT_EQ(now.slot.has_value(), slot);
                most = std::max(most, now.numbers.size());
                for (size_t i = 0; i < now.numbers.size(); ++i) {
                    const auto& [number, opacity] = now.numbers[i];
                    // Opacity plays no part here: even a number that has nearly faded out may not
                    // touch the slot.
                    if (slot && Meet(number, *now.slot)) ++overTheSlot;
                    // Starting after i compares each pair once and never a number with itself.
                    for (size_t j = i + 1; j < now.numbers.size(); ++j) {
                        // One that has nearly faded out may be crossed.
                        const bool bothShow = opacity >= 0.5f && now.numbers[j].second >= 0.5f;
                        if (bothShow && Meet(number, now.numbers[j].first)) ++crossing;
                    }
                }
            }
        }
        EXPECT_GE(most, 8u) << "too few numbers at once to tell";
        EXPECT_EQ(overTheSlot, 0);
        EXPECT_EQ(crossing, 0);
        game.Wait(1);
    }
}

TEST_F(HudTest, TheGuidesHandOnTheFirstPanelLeavesItsReadyLabelInView) {
    // A count of 0 means ready, and SetSkillCount brings the panel up to date so that it reads OK.
    Hub().skillControoler->skillChageCount[0] = 0;
    Hub().charaWindow[0]->SetSkillCount();
    // The guide may have several pages; Next is pressed until it can no longer be, and only then
    // must the OK button be there.
    Hub().tyutorealControoler->CallShowText(GuideId::Skills);
    while (game.Press("TyutorealControoler.NextButton")) game.Wait(0.05);
    ASSERT_TRUE(game.Press("TyutorealControoler.OKButton"));
    game.Wait(0.5);
    // Over a whole bob of the hand.
    for (int frame = 0; frame < 40; ++frame) {
        game.Wait(1.0 / 40);
        const HandOverPanel now = HandOverPanel::Now();
        ASSERT_TRUE(now.handShown);
        ASSERT_FALSE(now.label.IsEmpty()) << "the panel does not say OK";
        EXPECT_FALSE(Meet(now.picture, now.label)) << "frame " << frame;
        // Keeping clear of the label is not enough: the tip must still lie on the first panel's
        // skill button. A hand moved further away could pass the check above and fail here.
        const ui::Control* pointed = ui::ControlAt(now.fingertip);
        ASSERT_TRUE(pointed);
        EXPECT_EQ(pointed->name, "CharaWindow.SkillButton:0");
    }
}

// The barrier stands in brackets after the HP and the brackets go when it is 0. The HP is set to
// -50 directly, so it is the running game that must bring the value itself back to 0, not just the
// text.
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

// The first hit only counts; the word appears from the second. After 3.5 seconds without a hit the
// count is 0 again, so the next hit starts at 1 and does not go on to 3.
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

// The same call opens and closes the window: repeating it with the same skill and slot hides what
// the first call showed.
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
    // With kNone as the skill there is no name to look up, so a sentence takes its place, and the
    // party's leader skill must not be left over from the earlier view.
    View().ShowSkillWindow(kNone, GlobalParam::kEnemySlot);
    game.Wait(0.1);
    EXPECT_TRUE(Shows("This enemy has no skill to use."));
    EXPECT_FALSE(Shows(LocaraizeText::LeaderSkillName(GlobalParam::leaderSkillId)));
    View().HideSkillWindow();
}

}  // namespace

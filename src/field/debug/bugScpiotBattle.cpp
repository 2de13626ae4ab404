// The panel's buttons for a battle in progress, and its automatic fire.
#include <array>

#include "battle/combat/BattleFanction.h"
#include "field/debug/bugScpiot.h"
#include "field/shooter/CoinShoter.h"
#include "field/slot/SlotScript.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"
#include "state/GlobalParam.h"
#include "state/Saved.h"
#include "state/SceneNames.h"
#include "state/hub/CallSinglton.h"
#include "state/loot/GetDoropItem.h"

namespace {

using GP = GlobalParam;

// The names under which the two routines are started, and by which they are stopped again.
constexpr char kParkGetEff[] = "ParkGetEff";
constexpr char kAutoShot[] = "autoShot";
constexpr float kFastSpeed = 3.0f;
// A burst spreads its shots over the shelf: the middle, then either side.
constexpr std::array kBurstSides{0.0f, 0.3f, -0.3f};
constexpr float kShotX = -3, kRestHeight = 1, kBurstHeight = 1.2f;
constexpr float kBetweenBurstShots = 0.2f, kBetweenBursts = 2, kBetweenSingleShots = 0.15f;

void PartyAttacks() {
    if (BattleFanction* battle = Hub().battleFanction) battle->DoPlayerAttack(0);
}

void Shoot(Vec3 at) {
    if (CoinShoter* shooter = Hub().coinShoter) shooter->ShotCoin(at.x, at.y, at.z);
}

const char* OnOff(bool on, const char* whenOn, const char* whenOff) {
    return on ? whenOn : whenOff;
}

}  // namespace

void bugScpiot::OnStart() {
    // The flag lives in GlobalParam and not in this panel, so automatic battle goes on when a
    // battle scene builds a new one.
    if (GP::autoBattleFlg && Scene::Name() == SceneName::Battle) {
        StartAutoFire();
        ShowAutoLabels();
    }
    GetDoropItem::GetBuildList(Saved::LastClearArea());
}

void bugScpiot::EnemyKill() {
    // HP and barrier are emptied first, so the attack that follows meets an enemy with nothing
    // left.
    GP::EnemyHP = 0;
    GP::EnemyVariier = 0;
    PartyAttacks();
}

void bugScpiot::Victory() {
    // Only asks for the next step; nowStep is not touched here.
    GP::nextStep = STEP::GAMECLEAR;
}

void bugScpiot::LimitBreak() {
    GP::limitBreakFlg = !GP::limitBreakFlg;
    if (limitBreakText)
        limitBreakText->SetText(std::string("リミットブレイク ") + (GP::limitBreakFlg ? "True" : "False"));
}

void bugScpiot::DoSlot() {
    if (SlotScript* slot = Hub().slotScript) slot->SetSlotCoin();
}

void bugScpiot::GameSpeedUp() {
    // Any speed other than 1 goes back to 1, so the button switches between normal and triple
    // speed.
    GP::gameSpeed = GP::gameSpeed == 1.0f ? kFastSpeed : 1.0f;
    Time::SetScale(GP::gameSpeed);
}

void bugScpiot::AutoShot() {
    FlipAutoFire(GP::autoShotFlg);
}

void bugScpiot::AutoBattle() {
    FlipAutoFire(GP::autoBattleFlg);
}

// Either flag on starts one more round of automatic fire; either off stops them all.
void bugScpiot::FlipAutoFire(bool& flag) {
    flag = !flag;
    if (flag) {
        StartAutoFire();
    } else {
        StopRoutine(kParkGetEff);
    }
    ShowAutoLabels();
}

void bugScpiot::CallAutoShot() {
    // This member is not GP::autoShotFlg: it marks the single burst of autoShot, while the global
    // flag belongs to the endless fire of ParkGetEff. A press during the burst cuts it short.
    if (autoShotFlg) {
        StopRoutine(kAutoShot);
        autoShotFlg = false;
    } else {
        StartRoutine(kAutoShot, autoShot());
        autoShotFlg = true;
    }
}

void bugScpiot::StartAutoFire() {
    StartRoutine(kParkGetEff, ParkGetEff());
}

void bugScpiot::ShowAutoLabels() {
    if (text[0]) text[0]->SetText(OnOff(GP::autoShotFlg, "自動射出ON", "自動射出OFF"));
    if (text[1]) text[1]->SetText(OnOff(GP::autoBattleFlg, "自動バトルON", "自動バトルOFF"));
}

Routine bugScpiot::ParkGetEff() {
    Vec3 at{kShotX, kRestHeight, 0};
    while (true) {
        if (GP::nowStep != STEP::GAME) {
            // Outside play the burst starts over, so the next battle opens with the middle shot.
            // The step is looked at again every 2 seconds.
            playerAddAttackCount = 0;
            co_await WaitSeconds(kBetweenBursts);
            continue;
        }
        // A burst longer than the three listed sides repeats the last position for its remaining
        // shots.
        if (playerAddAttackCount < std::ssize(kBurstSides))
            at = {kShotX, kBurstHeight, kBurstSides[playerAddAttackCount]};
        Shoot(at);
        // With three shots to a burst, they leave at 0, 0.2 and 0.4 seconds, and the next burst
        // begins at 2.4.
        float wait = kBetweenBurstShots;
        if (++playerAddAttackCount >= playerAttackCount) {
            playerAddAttackCount = 0;
            wait = kBetweenBursts;
        }
        // This count runs on across bursts. With 2 shots to an attack and 3 to a burst, the party
        // attacks on the second shot of the first burst, then on the first and third of the next.
        if (GP::autoBattleFlg && ++autoBattleAddCount >= autoBattleCount) {
            // Cleared even when there is no living enemy, so a missed attack is dropped and not
            // saved up.
            autoBattleAddCount = 0;
            if (!GP::enemyDeadFlg && GP::enemyID >= 0) PartyAttacks();
        }
        co_await WaitSeconds(wait);
    }
}

Routine bugScpiot::autoShot() {
    Vec3 at{kShotX, kRestHeight, 0};
    int count = 0;
    while (true) {
        // Outside play the routine only waits, and the shots still due are kept.
        if (GP::nowStep == STEP::GAME) {
            // Only the side changes, so this burst leaves from the rest height and not from the
            // higher one that ParkGetEff uses.
            if (count < std::ssize(kBurstSides)) at.z = kBurstSides[count];
            Shoot(at);
            if (++count >= playerAttackCount) {
                // The burst ends itself by name after its last shot. Clearing the flag makes the
                // next press start a new burst instead of stopping one that is over.
                StopRoutine(kAutoShot);
                autoShotFlg = false;
            }
        }
        co_await WaitSeconds(kBetweenSingleShots);
    }
}

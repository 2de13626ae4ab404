/*
 * Runs the panel of one party slot: it draws the skill's charge and passes taps, long presses and
 * auto skill on to SkillControoler::StartSkill. A tap goes through Button and SkillButton, while
 * auto skill enters at AutoSkillDo and, once a skill has started, calls DoLinkSkill on the panels
 * linked to this one, which lead their own followers in turn. The links stand in the shared table
 * GP::SkillLinkUnit, indexed by leader slot and then follower slot, and CheckSkillLink fills it at
 * the start. Whatever cannot start yet is tried again through a named Invoke.
 */
#include "battle/party/CharaWindow.h"
#include "battle/combat/Fighting.h"

#include <fmt/format.h>

#include "battle/hud/GameView.h"
#include "battle/skills/SkillControoler.h"
#include "guide/TyutorealControoler.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"
#include "state/Saved.h"
#include "state/TimeHold.h"
#include "state/hub/CallSinglton.h"
#include "theme/Theme.h"

using GP = GlobalParam;

namespace {

// A hop that stays short of the party's HP bar above the panels.
constexpr Vec3 kBump{0, 32, 0};
constexpr float kBumpSeconds = 0.15f;
constexpr float kAutoRetry = 1;
// A follower waits a moment after its leader's cut-in, and longer while its own skill may still come ready.
constexpr float kFollowGap = 0.15f;
constexpr float kFollowWhileLeaderLasts = 0.5f;
constexpr float kFollowAlmostReady = 0.3f;
constexpr float kLeaderLastsLongEnough = 5;

constexpr Color kCountColor = Color::Hex(0xfff8e8);
constexpr Color kReadyColor = Color::Hex(0xffd23a);

bool IsPlayable() {
    return GP::nowStep == STEP::GAME && TimeHold::IsAtGameSpeed();
}

SkillControoler& Skills() {
    return *Hub().skillControoler;
}

}  // namespace

void CharaWindow::OnStart() {
    // The resting place has to be noted before the first hop, since StartAnimation goes back to
    // it.
    originalPos_ = icon_->position;
    CheckSkillLink();
}

void CharaWindow::ShowWindow(int unitID) {
    unitID_ = unitID;
    Object().SetActive(true);
    tile_->ShowUnit(unitID);
    SetSkillCount();
}

void CharaWindow::CheckSkillLink() {
    if (GP::PartyUnitID[static_cast<size_t>(partyID_)] == kNone) return;
    if (GP::demoBattleFlg) {
        // In the first battle the second unit shows what a link does.
        if (partyID_ == 0) {
            GP::SkillLinkUnit[1][0] = 1;
            LinkUnitPos_ = 1;
        }
    } else {
        // The save names the leader by unit, and the loop turns that into a slot. With units 7, 3
        // and 9 in slots 0 to 2 and 9 linked to 7, slot 2 sets SkillLinkUnit[0][2] to 1 and
        // LinkUnitPos_ to 0. If the leader is not in the party, nothing is set and the mark stays
        // hidden.
        const int leader = Saved::SkillLink(GP::PartyUnitID[static_cast<size_t>(partyID_)]);
        for (int slot = 0; slot < GP::kPartySize && leader != kNone; ++slot) {
            if (slot == partyID_ || GP::PartyUnitID[static_cast<size_t>(slot)] != leader) continue;
            GP::SkillLinkUnit[static_cast<size_t>(slot)][static_cast<size_t>(partyID_)] = 1;
            LinkUnitPos_ = slot;
            break;
        }
    }
    linkMark_->SetActive(LinkUnitPos_ != kNone);
}

bool CharaWindow::IsReady() const {
    return Skills().skillEnableFlg[static_cast<size_t>(partyID_)];
}

void CharaWindow::SetSkillCount() {
    const int count = Skills().skillChageCount[static_cast<size_t>(partyID_)];
    GameObject& text = skillTurnText_->Object();
    // The pulse of an earlier "OK" must stop before the scale is reset, or it would go on scaling
    // the new number.
    Tween::KillOn(text);
    text.scale = Vec3(1);
    if (count != 0) {
        skillTurnText_->SetText(fmt::format("{}", count));
        skillTurnText_->SetColor(kCountColor);
    } else {
        skillTurnText_->SetText("OK");
        skillTurnText_->SetColor(kReadyColor);
        theme::Pulse(text, 1.18f);
    }
    skillOKMark_->SetActive(IsReady());
}

void CharaWindow::StartAnimation() {
    // A hop that is still running is dropped first, so that two tweens never pull at the same
    // position. Up and down take 0.15 s each.
    Tween::KillOn(*icon_);
    icon_->position = originalPos_;
    Tween::On(*icon_)
        .Move(originalPos_, originalPos_ + kBump, kBumpSeconds, Ease::InCubic)
        .Then()
        .Move(originalPos_ + kBump, originalPos_, kBumpSeconds, Ease::InCubic);
}

void CharaWindow::Shake() {
    // Moves the parent of the icon, not the icon itself, so a shake and a hop can run together
    // without disturbing each other.
    Tween::KillOn(*shaken_);
    shaken_->position = Vec3(0);
    Tween::On(*shaken_).Shake({18, 6, 0}, 0.4f, 30).OnComplete([this] { shaken_->position = Vec3(0); });
}

void CharaWindow::Button(bool longTapFlg) {
    if (longTapFlg) {
        if (GameView* view = Fighting::View())
            view->ShowSkillWindow(GP::BattleSkillID[static_cast<size_t>(partyID_)], partyID_);
        // A long press ends here, so holding the panel to read about a skill does not also use it.
        return;
    }
    if (TyutorealControoler* guide = Hub().tyutorealControoler) {
        if (GameObject* hand = guide->tyutorealHand[0]; hand && hand->IsActive()) hand->SetActive(false);
    }
    SkillButton();
}

void CharaWindow::OffSkillWindow() {
    if (GameView* view = Fighting::View()) view->HideSkillWindow();
}

void CharaWindow::SkillButton() {
    if (IsPlayable() && IsReady()) Skills().StartSkill(partyID_);
}

// A linked panel does nothing here, because its leader starts it. Otherwise there are four ways
// out: while play is halted it asks again after a second as long as auto skill is on, an uncharged
// skill drops the pending call, a refused start is retried after a second, and a successful one
// brings in the followers.
void CharaWindow::AutoSkillDo() {
    if (LinkUnitPos_ != kNone) return;
    if (!IsPlayable()) {
        if (GP::autoSkillFlg) Invoke("AutoSkillDo", kAutoRetry, [this] { AutoSkillDo(); });
        return;
    }
    if (!IsReady()) return CancelInvoke("AutoSkillDo");
    if (!Skills().StartSkill(partyID_)) {
        Invoke("AutoSkillDo", kAutoRetry, [this] { AutoSkillDo(); });
        return;
    }
    LeadFollowers();
}

void CharaWindow::LeadFollowers() {
    for (int slot = 0; slot < GP::kPartySize; ++slot) {
        if (GP::SkillLinkUnit[static_cast<size_t>(partyID_)][static_cast<size_t>(slot)] != 1) continue;
        if (CharaWindow* follower = Hub().charaWindow[static_cast<size_t>(slot)]) follower->DoLinkSkill();
    }
}

void CharaWindow::RetryLinkSkill(float seconds) {
    Invoke("DoLinkSkill", seconds, [this] { DoLinkSkill(); });
}

// In play this is a single chance: a follower that is not ready drops out until its leader acts
// again, and a refused start is retried after 0.15 s. While play is halted it waits instead, but
// not once the run is decided or auto skill is off.
void CharaWindow::DoLinkSkill() {
    if (IsPlayable()) {
        if (!IsReady()) return;
        if (!Skills().StartSkill(partyID_)) return RetryLinkSkill(kFollowGap);
        return LeadFollowers();
    }
    if (GP::nowStep == STEP::GAMECLEAR || GP::nowStep == STEP::GAMEOVER || !GP::autoSkillFlg) return;
    if (IsReady()) return RetryLinkSkill(kFollowGap);
    // An uncharged follower keeps waiting while its leader's skill has more than 5 left. With 8
    // left and a count of 3 it looks again in 0.5 s; with 4 left it gives up, unless its count is
    // 1, when it looks again in 0.3 s.
    if (LinkUnitPos_ != kNone &&
        Skills().activeSkillTme[static_cast<size_t>(LinkUnitPos_)].left > kLeaderLastsLongEnough) {
        return RetryLinkSkill(kFollowWhileLeaderLasts);
    }
    if (Skills().skillChageCount[static_cast<size_t>(partyID_)] == 1) RetryLinkSkill(kFollowAlmostReady);
}

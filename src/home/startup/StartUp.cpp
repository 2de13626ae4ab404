/*
 * Decides from the save what must happen before the home screen opens: whether demonstration
 * earnings are taken back, which kind of run to resume, and which guide talk is due. The functions
 * do not call one another; the first two also write to GlobalParam, where the rest of the game
 * finds the result.
 */
#include "home/startup/StartUp.h"

#include <utility>

#include "data/GameData.h"
#include "data/ids/GuideId.h"
#include "data/ids/MissionId.h"
#include "data/ids/Upgrade.h"
#include "platform/store/Prefs.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"

namespace StartUp {
namespace {

constexpr int kArenaOpensAfterFloor = 5;

}  // namespace

void UndoDemoEarnings() {
    // Any cleared floor means real progress, and then nothing is taken back. Clearing DemoFlg
    // below keeps a later start from wiping the wallet again.
    if (!Saved::Flag(Key::DemoEndFlg) || !Saved::Flag(Key::DemoFlg) || Saved::LastClearArea() > 0) return;

    Prefs::SetInt(Key::GiftMissonProgress(MissionId::Treasures), 0);
    Prefs::SetInt(Key::GiftMissonProgress(MissionId::Combo), 0);
    GlobalParam::haveGem = 0;
    GlobalParam::haveGold = 0;
    Wallet::Store();
    Saved::SetFlag(Key::DemoFlg, false);
    GlobalParam::demoBattleFlg = false;
}

bool RestoreRunKind() {
    if (!Saved::Flag(Key::LoadGameDataFlg)) return false;

    // The first flag set wins. With none of the three set the result is still true: an ordinary
    // run was interrupted.
    if (Saved::Flag(Key::CharengeDungeonFlg)) {
        GlobalParam::charengeDungeonFlg = true;
        GlobalParam::charengeDungeonCount = Prefs::GetInt(Key::CharengeDungeonCount);
    } else if (Saved::Flag(Key::TogijyouFlg)) {
        GlobalParam::togijyouFlg = true;
        GlobalParam::togijyouRoundNum = Saved::ArenaRound();
    } else if (Saved::Flag(Key::FerverFlg)) {
        GlobalParam::ferverDungeonFlg = true;
    }
    return true;
}

int DueGuide() {
    // The order is the priority: the first talk that is due and unseen is returned, and later ones
    // wait for another call. A last cleared area of 4 leaves the arena talk out, 5 makes it due.
    // The last entry needs the highest arena rank, which with 10 rows of data is rank 9.
    const std::pair<int, bool> ladder[] = {
        {GuideId::Welcome, true},
        {GuideId::DemoEnd, Saved::Flag(Key::DemoEndFlg)},
        {GuideId::Town, Saved::GuideSeen(GuideId::BattleBasics)},
        {GuideId::BurstUnlocked, Saved::HasUpgrade(Upgrade::BurstUnlock)},
        {GuideId::SlotUnlocked, Saved::HasUpgrade(Upgrade::SlotUnlock)},
        {GuideId::ChallengesUnlocked, Saved::HasUpgrade(Upgrade::ChallengeUnlock)},
        {GuideId::MagicStoneFound, Wallet::Stock(Key::OrbGatyaPoint) > 0},
        {GuideId::TreasuryUnlocked, Wallet::Stock(Key::BunasGatyaTcikets) > 0},
        {GuideId::ArenaUnlocked, Saved::LastClearArea() >= kArenaOpensAfterFloor},
        {GuideId::GearsUnlocked, Saved::HasUpgrade(Upgrade::GearUnlock)},
        {GuideId::GuidesSecret, Saved::ClearedArenaRank() == GameData::TogijyouData.Rows() - 1},
    };
    for (const auto& [guide, due] : ladder) {
        if (due && !Saved::GuideSeen(guide)) return guide;
    }
    return kNone;
}

}  // namespace StartUp

#include <algorithm>
#include <charconv>
#include <optional>
#include "battle/combat/Fighting.h"

#include "battle/combat/BattleFanction.h"
#include "battle/flow/GameControoler.h"
#include "battle/flow/Rooms.h"
#include "battle/hud/GameView.h"
#include "battle/skills/SkillControoler.h"
#include "data/ItemData.h"
#include "data/ids/MaterialKind.h"
#include "data/ids/MissionId.h"
#include "field/objects/SaveManager.h"
#include "platform/store/Prefs.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/hub/SettingManerger.h"
#include "state/records/Inventory.h"
#include "state/records/OrbRecord.h"
#include "state/rules/EconomyRules.h"

// The run's snapshot: what a new room stores, so that a run killed in it starts again there with that room's enemy.
namespace {

// So many finds come back after an interruption.
constexpr int kSavedFinds = 30;
// A stored HP that cannot be read restores as this.
constexpr int64_t kUnreadableHP = 100;

// Gear from this rarity on dismantles into the rare stone.
constexpr int kFirstRareStoneRarity = 4;

int64_t ParseHP(std::string_view key) {
    const std::string text = Prefs::GetString(key);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : kUnreadableHP;
}

// The orb of bag entry n as it was found. A snapshot from before orbs were kept whole holds only its id and rarity;
// the orb then has the table's value for that rarity.
std::optional<OrbRecord> SavedOrb(int n) {
    const int id = Prefs::GetInt(Key::GetOrbID(n), kNone);
    if (!ItemData::OrbDatas.Has(id)) return std::nullopt;
    const std::optional<OrbRecord> kept = OrbRecord::Parse(Prefs::GetString(Key::GetOrbData(n)));
    if (kept && kept->ID == id) return kept;
    const auto& row = ItemData::OrbDatas[id];
    const int rarity = std::clamp(Prefs::GetInt(Key::GetOrbRearty(n), 0), 0, kOrbGrades - 1);
    return OrbRecord{.ID = id, .kind = row[OrbCol::Effect], .value = row.At(OrbCol::Value, rarity), .rearty = rarity};
}

void RaiseBestCombo() {
    Saved::RaiseCountTo(Key::GiftMissonProgress(MissionId::Combo), Hub().gameView->MaxComboCount());
}

}  // namespace

void GameControoler::SaveGameData() {
    if (Hub().saveManager) Hub().saveManager->SaveDataReflesh();
    Prefs::SetString(Key::SavePlayerHP, std::to_string(GlobalParam::PlayerHP));
    Prefs::SetString(Key::SavePlayerVarrider, std::to_string(GlobalParam::PlayerVariier));
    Prefs::SetInt(Key::NowRoomID, GlobalParam::nowRoomID);
    Prefs::SetInt(Key::AreaID, GlobalParam::areaID);
    Prefs::SetInt(Key::EnemyID, GlobalParam::enemyID);
    Wallet::Store();
    if (GlobalParam::limitBreakFlg || GlobalParam::limitBreakEndFlg) Saved::SetFlag(Key::LimitBreakEndFlg);
    Prefs::SetFloat(Key::NowLimitBreakPoint, GlobalParam::nowLimitBreakPoint);

    Saved::SetFlag(Key::CharengeDungeonFlg, GlobalParam::charengeDungeonFlg);
    Saved::SetFlag(Key::TogijyouFlg, GlobalParam::togijyouFlg);
    Saved::SetFlag(Key::FerverFlg, GlobalParam::ferverDungeonFlg);
    if (GlobalParam::charengeDungeonFlg) Prefs::SetInt(Key::CharengeDungeonCount, GlobalParam::charengeDungeonCount);
    if (GlobalParam::togijyouFlg) Prefs::SetInt(Key::TogijyouRoundNum, GlobalParam::togijyouRoundNum);
    // Challenges and the treasury are not resumed.
    if (!GlobalParam::charengeDungeonFlg && !GlobalParam::ferverDungeonFlg) Saved::SetFlag(Key::LoadGameDataFlg);

    const auto& charges = Hub().skillControoler->skillChageCount;
    for (int slot = 0; slot < std::ssize(charges); ++slot) Prefs::SetInt(Key::SkillChageCount(slot), charges[slot]);

    const auto& bag = GetState::getMaterialDataList;
    for (int n = 0; n < std::ssize(bag) && n < kSavedFinds; ++n) {
        const MaterialDataList& find = bag[n];
        if (find.IsStone()) continue;
        Prefs::SetInt(find.IsOrb() ? Key::GetOrbID(n) : Key::GetItemID(n), find.ID);
        Prefs::SetInt(find.IsOrb() ? Key::GetOrbRearty(n) : Key::GetItemRearty(n), find.rearty);
        if (find.IsOrb()) Prefs::SetString(Key::GetOrbData(n), find.ToOrb().ToText());
    }
    RaiseBestCombo();
    if (GlobalParam::slotGimicFlg) Prefs::SetInt(Key::SlotCoinCount, GlobalParam::slotCoinCount);
}

void GameControoler::LoadData() {
    GlobalParam::PlayerHP = ParseHP(Key::SavePlayerHP);
    GlobalParam::PlayerVariier = ParseHP(Key::SavePlayerVarrider);
    GlobalParam::nowRoomID = std::max(Prefs::GetInt(Key::NowRoomID), 0);
    GlobalParam::areaID = std::clamp(Prefs::GetInt(Key::AreaID), 0, Saved::kHighestFloor);
    GlobalParam::nowLimitBreakPoint = std::max(Prefs::GetFloat(Key::NowLimitBreakPoint), 0.f);
    if (Saved::Flag(Key::LimitBreakEndFlg)) {
        GlobalParam::limitBreakEndFlg = true;
        GlobalParam::nowLimitBreakPoint = 0;
        Hub().gameView->HideLimitBreakButton();
    }
    auto& charges = Hub().skillControoler->skillChageCount;
    for (int slot = 0; slot < std::ssize(charges); ++slot)
        charges[slot] = std::max(Prefs::GetInt(Key::SkillChageCount(slot)), 0);

    // Gear comes back as a new item of the same kind and rarity, an orb as it was found; both are already paid for
    // if they were dismantled.
    if (BattleFanction* rules = Hub().battleFanction) {
        for (int n = 0; n < kSavedFinds; ++n) {
            const int id = Prefs::GetInt(Key::GetItemID(n), kNone);
            if (id >= 0) rules->GetItem(0, id, Prefs::GetInt(Key::GetItemRearty(n), 0), true);
        }
        for (int n = 0; n < kSavedFinds; ++n) {
            if (const std::optional<OrbRecord> orb = SavedOrb(n)) rules->GetOrb(*orb, true);
        }
    }
    GlobalParam::bossFlg = Rooms::IsBossRoom(GlobalParam::nowRoomID);
}

void GameControoler::ClearBagKeys() {
    for (int n = 0; n < kSavedFinds; ++n) {
        for (const std::string& key :
             {Key::GetItemID(n), Key::GetItemRearty(n), Key::GetOrbID(n), Key::GetOrbRearty(n), Key::GetOrbData(n)}) {
            Prefs::SetInt(key, kNone);
        }
    }
}

// Each find is stored once: at the end of the run, and those that come after it when the player leaves.
void GameControoler::SaveGetItems() {
    if (GlobalParam::demoBattleFlg) return;
    const auto& bag = GetState::getMaterialDataList;
    const int autoSell = Saved::AutoItemSellRarity();
    for (; banked_ < bag.size(); ++banked_) {
        const MaterialDataList& find = bag[banked_];
        if (find.IsStone()) {
            Wallet::Add(Key::KyoukaItem(find.ID), 1);
        } else if (find.IsOrb()) {
            GetState::SetOrbData(find.ToOrb(), kNone);
        } else {
            if (find.rearty > autoSell) {
                ItemRecord item = find.ToItem();
                item.spare = item.kyoukakaisuu = 0;
                GetState::SetItemData(item, kNone);
            }
            Saved::AddToCount(Key::GiftMissonProgress(MissionId::Treasures));
        }
    }
    ClearBagKeys();
    Wallet::Store();
    RaiseBestCombo();
}

// Pays what the blacksmith would: gear gives strengthening stones, an accessory magic stones, each at its own rate.
void GameControoler::AutoItemSell(int rearty, bool orbFlg) {
    const int setting = orbFlg ? Saved::AutoOrbSellRarity() : Saved::AutoItemSellRarity();
    if (setting < rearty || rearty < 0) return;
    const int paid = GetState::GetSellPoint(rearty, orbFlg);
    if (orbFlg) return Wallet::Earn(Key::OrbGatyaPoint, paid);
    const int stone = rearty < kFirstRareStoneRarity ? MaterialKind::Stone : MaterialKind::RareStone;
    Wallet::Earn(Key::HaveBuildItem(stone), paid);
}

// Closing the game on the result screen keeps what the run found.
void GameControoler::OnSuspend() {
    if (Fighting::RunIsOver() && !leaving_) SaveGetItems();
}

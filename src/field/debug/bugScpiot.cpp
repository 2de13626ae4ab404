// The panel's buttons that change only the save and the run state: they work in any scene.
#include "field/debug/bugScpiot.h"

#include <fmt/format.h>
#include <algorithm>

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ids/Upgrade.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "state/GetState.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/SceneNames.h"
#include "state/Wallet.h"
#include "state/loot/DataGenerate.h"
#include "state/loot/GetDoropItem.h"
#include "state/records/ItemDataManager.h"
#include "state/records/Wearers.h"
#include "state/text/LocaraizeText.h"

namespace {

constexpr int64_t kGoldGrant = 1'000'000'000;
constexpr int kSealsGrant = 10000;
constexpr int kMaterialGrant = 1000;
constexpr int kGrantedMaterialKinds = 4;
constexpr int kGrantedUnitLevel = 3;
constexpr int kGoldChest = 1;
// The home screen's loot and the quick clear stand two floors behind the frontier.
constexpr int kFloorsBehind = 2;
constexpr int kQuickClearCoins = 170;
constexpr int kQuickClearItems = 5;
constexpr int kQuickClearGems = 25;
constexpr int kChallengesOfADay = 3;
constexpr int kLevelsPerMilestone = 5;

// A balanced late party, for trying the arena and the high floors.
constexpr std::array kBalancedUnits{4, 5, 11, 6, 33};
constexpr int kBalancedLevel = 78, kBalancedFloor = 105, kBalancedArenaRank = 37;
// Everything open: every unit far grown, every gear at its top.
constexpr int kFullLevel = 79, kFullFloor = 80, kFullArenaRank = 46, kFullGearLevel = 9, kFullGearTotal = 99;
constexpr int kFullFirstUpgrade = 7;
constexpr int kResetArenaRank = 39;

int UnitCount() {
    return PlayerData::UnitDatas.Rows();
}

void SetLevel(int unit, int level) {
    // The clamp lets callers pass any sum: a level of 3 changed by -10 is stored as 0.
    Prefs::SetInt(Key::PlayerLevel(unit), std::clamp(level, 0, GlobalParam::maxLevel));
}

// A unit that comes into being wears nothing, and says so in its keys.
void Own(int unit, int level) {
    // Adding is skipped for a unit already owned, but its level is overwritten in either case.
    if (!Saved::OwnsUnit(unit)) Saved::AddUnit(unit);
    SetLevel(unit, level);
}

void Strip(int unit) {
    for (int slot = 0; slot < Saved::kEquipSlots; ++slot) {
        Prefs::SetInt(Key::EpuipeMaterial(slot, unit), kNone);
        Prefs::SetInt(Key::EpuipeOrb(slot, unit), kNone);
    }
}

void DeleteUpgrades() {
    for (int id = 0; id < GameData::MusouPowerData.Rows(); ++id) Prefs::DeleteKey(Key::MusouPower(id));
}

int HomeFloor() {
    // A last cleared floor of 10 gives 8. Floors 0 to 2 all give 0, never a negative floor.
    return std::max(Saved::LastClearArea() - kFloorsBehind, 0);
}

}  // namespace

bool bugScpiot::CompareRearty(const MaterialDataList& a, const MaterialDataList& b) {
    // Rarity decides first, so rarity 3 at level 1 comes before rarity 2 at level 9. Two equal
    // entries give false in both directions, as std::sort requires.
    return a.rearty != b.rearty ? a.rearty > b.rearty : a.Level > b.Level;
}

void bugScpiot::AddGold() {
    GlobalParam::haveGold += kGoldGrant;
}

void bugScpiot::GoldReset() {
    GlobalParam::haveGold = 0;
    // The running total and its saved copy are cleared together. The save keeps gold as text,
    // hence the string.
    Prefs::SetString(Key::HaveGold, "0");
}

void bugScpiot::AddMusouPower() {
    // Sets the amount whatever it was before, so a second press adds nothing. GetSozai does the
    // same for materials.
    Prefs::SetInt(Key::BattlePoints, kSealsGrant);
}

void bugScpiot::GetSozai() {
    for (int kind = 0; kind < kGrantedMaterialKinds; ++kind) Prefs::SetInt(Key::HaveBuildItem(kind), kMaterialGrant);
}

void bugScpiot::GetItem() {
    ItemRecord record = DataGenerate::ItemDataGenerate(kGoldChest);
    record.spare = 0;
    record.kyoukakaisuu = 0;
    GetState::SetItemData(record);
    // The clamp serves only the label, whose key is built from the number. The record has already
    // been stored with the rarity it was generated with.
    const int rarity = std::clamp(record.rearty, 0, ItemRecord::kMaxRarity);
    ShowItem(fmt::format("{} + レアリティ:{} + 攻撃力:{}", LocaraizeText::ItemName(record.ID),
                         LocaraizeText::Label(fmt::format("debug.rarity{}", rarity)), record.ATK));
}

void bugScpiot::GetOrb() {
    GetState::SetOrbData(DataGenerate::OrbDataGenerate(0));
}

// What wore a deleted item wears nothing, and the lists forget it at once.
void bugScpiot::DellAllIesms() {
    for (int slot = 0; slot < GlobalParam::haveMaxItemNum; ++slot) {
        if (!Prefs::HasKey(Key::ItemData(slot))) continue;
        ItemDataManager::RemoveItemFromCache(slot);
        Wearers::Release(Key::EpuipeMaterial, slot);
    }
}

void bugScpiot::QuiqClear() {
    // Set before the rewards, so that whatever reads the area while they are worked out finds this
    // floor. It stays set afterwards.
    GlobalParam::areaID = HomeFloor();
    Wallet::AddGold(GetState::GetCoinValue(GameData::CoinData[0][CoinCol::Gold]) * kQuickClearCoins);
    for (int i = 0; i < kQuickClearItems; ++i) GetItem();
    Wallet::AddGems(kQuickClearGems);
}

void bugScpiot::GEtNakama() {
    // Units already owned are set to this level too, even when they stood higher.
    for (int unit = 0; unit < UnitCount(); ++unit) Own(unit, kGrantedUnitLevel);
}

void bugScpiot::SetUnitAbity(int unit) {
    if (unit < 0 || unit >= UnitCount()) return;
    const int group = PlayerData::UnitDatas[unit][UnitCol::AbilityGroup];
    const int level = Prefs::GetInt(Key::PlayerLevel(unit));
    // Milestones lie at levels 4, 9, 14 and so on. A unit at level 12 passes the first two and
    // stops at the third, which needs 14.
    for (int k = 0; k < PlayerData::kMilestones && kLevelsPerMilestone * k + 4 <= level; ++k) {
        // An entry is either the buff for all or the id of an upgrade; other values are passed
        // over. Each call adds to the counts again, so running it twice for one unit doubles that
        // unit's share.
        const int entry = PlayerData::UnitAbirtyGloopeDatas[group][k];
        if (entry == Milestone::AllBuff) {
            Saved::AddToCount(Key::AllBuffCount);
        } else if (entry >= 0 && entry < Upgrade::Count) {
            Saved::AddToCount(Key::MusouPower(entry));
        }
    }
}

void bugScpiot::GetAllUnit() {
    Prefs::DeleteKey(Key::DataPach_2);
    Prefs::SetInt(Key::TotalGiarLevel, kFullGearTotal);
    Prefs::SetInt(Key::ClearTogijyouRankID, kFullArenaRank);
    Prefs::SetInt(Key::LastClearArea, kFullFloor);
    Prefs::DeleteKey(Key::LightPawoe_Patch);
    // Must come before the loop, because SetUnitAbity adds to the upgrade counts and old values
    // would be left in the sum.
    DeleteUpgrades();
    for (int unit = 0; unit < UnitCount(); ++unit) {
        // The level is written first because SetUnitAbity reads it back from the save to find the
        // milestones reached.
        SetLevel(unit, kFullLevel);
        SetUnitAbity(unit);
        Strip(unit);
    }
    for (int gear = 0; gear < GameData::GiarData.Rows(); ++gear) Prefs::SetInt(Key::GiarLevel(gear), kFullGearLevel);
    // Written after the loop, so it replaces whatever the units' abilities added to upgrade 0.
    Prefs::SetInt(Key::MusouPower(0), kFullFirstUpgrade);
    Scene::Load(SceneName::Home);
}

void bugScpiot::SetBaranceUnits() {
    for (const int unit : kBalancedUnits) Own(unit, kBalancedLevel);
    Prefs::SetInt(Key::LastClearArea, kBalancedFloor);
    Prefs::SetInt(Key::ClearTogijyouRankID, kBalancedArenaRank);
    Prefs::DeleteKey(Key::DataPach_2);
}

void bugScpiot::ChangeLevel(int num) {
    for (int unit = 0; unit < UnitCount(); ++unit) {
        // Only units with a saved level are changed, so the button creates no level key for the
        // others.
        if (Prefs::HasKey(Key::PlayerLevel(unit))) SetLevel(unit, Saved::UnitLevel(unit) + num);
    }
}

void bugScpiot::LEvelUp() {
    Saved::AddToCount(Key::PlayerDeckLevel);
}

void bugScpiot::AllEquipeParge() {
    for (int unit = 0; unit < UnitCount(); ++unit) Strip(unit);
}

void bugScpiot::AutoEquipe() {
    for (const int unit : GlobalParam::PartyUnitID) {
        if (unit != kNone) RecomendEquipe(unit);
    }
}

void bugScpiot::RecomendEquipe(int unit) {
    // The category is also the equipment slot it is stored in. Both passes refill the same shared
    // list, so the best entry has to be saved before the next pass. A category with no gear leaves
    // its slot as it was.
    for (const int category : {0, 1}) {
        GetState::GetMaterialDataList(category, false, kNone);
        auto& list = GetState::haveMaterialDataList;
        if (list.empty()) continue;
        std::sort(list.begin(), list.end(), CompareRearty);
        Prefs::SetInt(Key::EpuipeMaterial(category, unit), list.front().dataIndex);
    }
}

void bugScpiot::CleaerDungeon(int num) {
    // Added in 64 bits, so a huge step cannot overflow before the clamp brings it between 0 and
    // the highest floor.
    const int64_t floor = int64_t{Saved::LastClearArea()} + num;
    Prefs::SetInt(Key::LastClearArea, static_cast<int>(std::clamp<int64_t>(floor, 0, Saved::kHighestFloor)));
}

void bugScpiot::MusouReset() {
    DeleteUpgrades();
    Prefs::DeleteKey(Key::DataPach_2);
    // The rank is not deleted but set to a fixed value, unlike the upgrades above.
    Prefs::SetInt(Key::ClearTogijyouRankID, kResetArenaRank);
}

void bugScpiot::ResetCharengeDungeonTime() {
    for (int n = 0; n < kChallengesOfADay; ++n) Prefs::SetInt(Key::CharengeDungeonClearFlg(n), 1);
    Prefs::DeleteKey(Key::SavedTzOffsetMin);
    Prefs::DeleteKey(Key::LastRewardDateJPN);
}

void bugScpiot::DetaReset() {
    Prefs::DeleteAll();
    Scene::Load(SceneName::Home);
}

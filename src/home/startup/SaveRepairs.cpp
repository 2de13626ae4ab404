#include "home/startup/SaveRepairs.h"

#include <algorithm>
#include <vector>

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ids/GuideId.h"
#include "data/ids/Upgrade.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"

namespace {

constexpr int kOldGearSlots = 3;
constexpr int kLevelsPerMilestone = 5;
constexpr int kStatsPerElement = 3;

// Raises the upgrade by a level, and returns the new one.
int Raise(int upgrade) {
    Saved::AddToCount(Key::MusouPower(upgrade));
    return Saved::UpgradeLevel(upgrade);
}

// What the level milestones of all owned units have granted.
std::vector<int> ReachedMilestones() {
    std::vector<int> grants;
    for (int unit = 0; unit < PlayerData::kUnitCount; ++unit) {
        if (!Saved::OwnsUnit(unit)) continue;
        const auto& group = PlayerData::UnitAbirtyGloopeDatas[PlayerData::UnitDatas[unit][UnitCol::AbilityGroup]];
        const int reached = std::min((Saved::UnitLevel(unit) + 1) / kLevelsPerMilestone, PlayerData::kMilestones);
        grants.insert(grants.end(), group.begin(), group.begin() + reached);
    }
    return grants;
}

// Gears used to be equipped once for all decks.
void MoveGearsIntoDeck() {
    for (int slot = 0; slot < kOldGearSlots; ++slot) {
        const int gear = Prefs::GetInt(Key::EquipeGiar(slot), kNone);
        if (gear == kNone) continue;
        Log::Info("反応あり {}", gear);
        Prefs::SetInt(Key::EquipeGiar(slot, Saved::GiarDeck()), gear);
    }
}

// Counts the upgrades anew from the arena ranks and unit levels that earned them.
void RecountUpgrades() {
    for (int upgrade = 0; upgrade < Upgrade::Count; ++upgrade) Prefs::DeleteKey(Key::MusouPower(upgrade));
    for (int rank = 0; rank <= Saved::ClearedArenaRank(); ++rank) {
        const int upgrade = GameData::TogijyouData[rank][ArenaCol::Reward];
        if (upgrade != kNone) Log::Info("無双データ修復 {} + {}", Raise(upgrade), upgrade);
    }
    for (const int grant : ReachedMilestones()) {
        if (grant >= Upgrade::FireAtk && grant <= Upgrade::DarkHp) Raise(grant);
    }
    Prefs::DeleteKey(Key::TrainingTyutorealFlg(GuideId::GuidesSecret));
}

// Light and dark units share in every upgrade of fire, water and wind units.
void ShareUpgradesWithLightUnits() {
    constexpr const char* kStatNames[kStatsPerElement] = {"攻撃", "防御", "HP"};
    for (const int grant : ReachedMilestones()) {
        if (grant < Upgrade::FireAtk || grant > Upgrade::WindHp) continue;
        const int stat = (grant - Upgrade::FireAtk) % kStatsPerElement;
        Log::Info("----------- 光属性{}カウント {}", kStatNames[stat], Raise(Upgrade::DarkAtk + stat));
    }
}

void Once(std::string_view marker, void (*repair)()) {
    if (Prefs::HasKey(marker)) return;
    repair();
    Saved::SetFlag(marker);
}

}  // namespace

void RepairOldSave() {
    Once(Key::GiarPach, MoveGearsIntoDeck);
    Once(Key::DataPach_2, RecountUpgrades);
    Once(Key::LightPawoe_Patch, ShareUpgradesWithLightUnits);
}

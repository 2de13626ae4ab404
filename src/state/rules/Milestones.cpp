#include "state/rules/Milestones.h"

#include "data/PlayerData.h"
#include "data/ids/Upgrade.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"

namespace Milestones {
namespace {

constexpr int kElementUpgrades = 3;  // ATK, DEF and HP of an element

// The light and dark upgrade that a fire, water or wind one carries along, or kNone.
int SharedDarkUpgrade(int upgrade) {
    if (upgrade < Upgrade::FireAtk || upgrade >= Upgrade::DarkAtk) return kNone;
    return Upgrade::DarkAtk + (upgrade - Upgrade::FireAtk) % kElementUpgrades;
}

}  // namespace

int Entry(int unit, int i) {
    if (!PlayerData::UnitDatas.Has(unit) || i < 0 || i >= PlayerData::kMilestones) return kNone;
    return PlayerData::UnitAbirtyGloopeDatas[PlayerData::UnitDatas[unit][UnitCol::AbilityGroup]][i];
}

void Apply(int unit, int i, int change) {
    const int entry = Entry(unit, i);
    if (entry == Milestone::AllBuff) return Saved::AddToCount(Key::AllBuffCount, change);
    if (entry < 0 || entry >= Upgrade::Count) return;
    Saved::AddToCount(Key::MusouPower(entry), change);
    if (const int dark = SharedDarkUpgrade(entry); dark != kNone) Saved::AddToCount(Key::MusouPower(dark), change);
}

}  // namespace Milestones

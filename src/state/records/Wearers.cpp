/*
 * Walks the saved equipment slots of the owned units for both answers, so no second record of
 * wearers has to be kept in step with the save.
 */
#include "state/records/Wearers.h"

#include "data/PlayerData.h"
#include "platform/store/Prefs.h"
#include "state/Saved.h"

namespace Wearers {
namespace {

// The visitor gets the save key with the value, which lets Release clear the very slot it was
// shown.
template <class Visit>
void ForEachWorn(KeyFamily keyOf, Visit visit) {
    for (int unit = 0; unit < PlayerData::kUnitCount; ++unit) {
        if (!Saved::OwnsUnit(unit)) continue;
        for (int slot = 0; slot < Saved::kEquipSlots; ++slot) {
            const std::string key = keyOf(slot, unit);
            if (const int worn = Prefs::GetInt(key, kNone); worn != kNone) visit(key, worn);
        }
    }
}

}  // namespace

std::set<int> WornSlots(KeyFamily key) {
    std::set<int> slots;
    ForEachWorn(key, [&slots](const std::string&, int worn) { slots.insert(worn); });
    return slots;
}

void Release(KeyFamily key, int inventorySlot) {
    ForEachWorn(key, [inventorySlot](const std::string& wearer, int worn) {
        if (worn == inventorySlot) Prefs::SetInt(wearer, kNone);
    });
}

}  // namespace Wearers

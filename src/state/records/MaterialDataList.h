#pragma once

#include "state/records/ItemRecord.h"
#include "state/records/OrbRecord.h"

// One row of an inventory list or of the run's bag: a copy of an item, or an orb or a strengthening stone written
// into an item's fields. An orb has its effect in ATK, its value in DEF and its rarity in all the rest; a stone has
// its tier in ID.
struct MaterialDataList : ItemRecord {
    int dataIndex = 0;  // the inventory slot, or the number among the run's finds

    static MaterialDataList FromItem(const ItemRecord& item, int dataIndex);
    static MaterialDataList FromOrb(const OrbRecord& orb, int dataIndex);
    static MaterialDataList FromStone(int tier, int dataIndex);

    bool IsOrb() const;
    bool IsStone() const;
    ItemRecord ToItem() const { return *this; }
    OrbRecord ToOrb() const { return {ID, ATK, DEF, rearty}; }

    // For std::sort: true when a comes first.
    static bool CompareTotalParamyDesc(const MaterialDataList& a, const MaterialDataList& b) {
        return a.totalParam > b.totalParam;
    }
};

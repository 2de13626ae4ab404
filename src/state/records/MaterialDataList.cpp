/*
 * Packs orbs and stones into item rows, marked by values that tell them apart.
 */
#include "state/records/MaterialDataList.h"

namespace {

// ItemRecord::Parse limits this field to 0 to 15, so no item read from the save can pass for an
// orb.
constexpr int kOrbMark = -1;        // in kyoukakaisuu
constexpr int kStoneMark = -20000;  // in ATK

}  // namespace

MaterialDataList MaterialDataList::FromItem(const ItemRecord& item, int dataIndex) {
    return {item, dataIndex};
}

MaterialDataList MaterialDataList::FromOrb(const OrbRecord& orb, int dataIndex) {
    MaterialDataList row = FromItem({.ID = orb.ID, .ATK = orb.kind, .DEF = orb.value}, dataIndex);
    // ToOrb takes the rarity back from rearty alone. The field spare is left at 0.
    for (int* field : {&row.HP, &row.totalParam, &row.param3, &row.Sp_id1, &row.Sp_id_kouka1, &row.Sp_id2,
                       &row.Sp_id_kouka2, &row.Sp_id3, &row.Sp_id_kouka3, &row.rearty, &row.Level, &row.getNum}) {
        *field = orb.rearty;
    }
    row.kyoukakaisuu = kOrbMark;
    return row;
}

MaterialDataList MaterialDataList::FromStone(int tier, int dataIndex) {
    // The strengthening count stays 0, so a stone is not taken for an orb.
    return FromItem({.ID = tier, .ATK = kStoneMark}, dataIndex);
}

bool MaterialDataList::IsOrb() const {
    return kyoukakaisuu == kOrbMark;
}

bool MaterialDataList::IsStone() const {
    return ATK == kStoneMark;
}

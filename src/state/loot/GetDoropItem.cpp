/*
 * Draws an item id from candidate lists that are kept between calls and rebuilt only when the
 * floor changes. BuildList must run before GetMaxPar, since the totals are the upper bounds of the
 * rolls.
 */
#include "state/loot/GetDoropItem.h"

#include "data/ItemData.h"
#include "platform/core/Random.h"
#include "state/GlobalParam.h"
#include "state/loot/DropCurve.h"

namespace GetDoropItem {

int DropItemCheck(int missionID, bool SPItemFlg) {
    GetBuildList(missionID);
    const bool gold = SPItemFlg && !dropItemDataList1.empty();
    return PickByWeight(gold ? dropItemDataList1 : dropItemDataList0, Random::Range(0, maxPar[gold ? 1 : 0]));
}

void GetBuildList(int missionID) {
    if (missionID == lastBuildListMissionID) return;
    BuildList(missionID);
    GetMaxPar();
    lastBuildListMissionID = missionID;
}

void BuildList(int missionID) {
    dropItemDataList0.clear();
    dropItemDataList1.clear();
    // Floors repeat after itemLoopCount: were it 100, floor 205 would draw like floor 5.
    const int mission = missionID % GlobalParam::itemLoopCount;
    for (const auto& row : ItemData::ItemDropPar) {
        const DropCurve curve = DropCurve::FromRow(row);
        const DropItemDataList entry = {row[CurveCol::Id], curve.WeightAt(mission)};
        if (mission < curve.first || entry.dropPar <= 0) continue;
        // The gold list takes every candidate, so the ordinary list is always a subset of it.
        dropItemDataList1.push_back(entry);
        if (ItemData::ItemDatas[entry.itemID][ItemCol::Special] != 1) dropItemDataList0.push_back(entry);
    }
}

void GetMaxPar() {
    maxPar = {TotalWeight(dropItemDataList0), TotalWeight(dropItemDataList1)};
}

}  // namespace GetDoropItem

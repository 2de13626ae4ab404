#pragma once

// One row of a list of units.
struct UnitDataList {
    // What equipeFlg holds for a unit that is not in the deck being edited.
    static constexpr int kFree = -1;
    static constexpr int kInOtherArenaDeck = 10;

    int ID = 0;
    int equipeFlg = kFree;  // its slot in the deck
    int rearty = 0;
    int level = 0;

    // For std::sort: true when a comes first.
    static bool CompareReartyAsc(const UnitDataList& a, const UnitDataList& b) { return a.rearty < b.rearty; }
    static bool CompareREartyDesc(const UnitDataList& a, const UnitDataList& b) { return a.rearty > b.rearty; }
    static bool CompareLevelAsc(const UnitDataList& a, const UnitDataList& b) { return a.level < b.level; }
    static bool CompareLevelDesc(const UnitDataList& a, const UnitDataList& b) { return a.level > b.level; }
};

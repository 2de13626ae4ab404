#pragma once

#include <algorithm>
#include <vector>

#include "state/records/MaterialDataList.h"

// A sort order of an item or accessory list: the first key decides, the second breaks ties, both high to low or
// both low to high. Entries equal in both keep no particular order.
struct ListSort {
    int MaterialDataList::*first;
    int MaterialDataList::*second;
    bool descending;

    void Apply(std::vector<MaterialDataList>& list) const {
        std::ranges::sort(list, [this](const MaterialDataList& a, const MaterialDataList& b) {
            const int difference = a.*first != b.*first ? a.*first - b.*first : a.*second - b.*second;
            return descending ? difference > 0 : difference < 0;
        });
    }
};

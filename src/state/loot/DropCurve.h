#pragma once

#include <span>

#include "data/Table.h"
#include "state/loot/DropItemDataList.h"

// How likely something is as the player climbs: its weight grows from floor `first` up to a cap, and declines after
// floor `start`. Item drops, encounters and the door's recruits all follow such curves.
struct DropCurve {
    int first = 0;
    int base = 0;
    int growth = 0;
    int cap = 0;
    int start = 0;
    int decline = 0;

    template <class Col, int Width>
    static constexpr DropCurve FromRow(const Row<int, Col, Width>& row) {
        return {row[Col::First], row[Col::Base],         row[Col::Growth],
                row[Col::Cap],   row[Col::DeclineStart], row[Col::Decline]};
    }

    // 0 or less means out of the draw. Floors before `first` are the caller's to leave out.
    int WeightAt(int mission) const;
};

int TotalWeight(std::span<const DropItemDataList> list);

// The id of the first entry at which the running weight exceeds the roll; -1 when there is none.
int PickByWeight(std::span<const DropItemDataList> list, int roll);

#pragma once

// One candidate of a weighted draw: an item, an enemy or a unit.
struct DropItemDataList {
    int itemID = 0;
    int dropPar = 0;       // its weight
    int totalDropPar = 0;  // the weights up to and including this one, in lists that keep count
};

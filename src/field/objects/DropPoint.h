#pragma once

// The places from which objects fall onto the field.
namespace DropPoint {
enum : int {
    Middle = 0,
    Left = 1,
    Right = 2,
    Enemy = 3,  // also where the sparks of a hit show
    Sides = 4,  // the left one of a pair; a batch from here takes turns between the two
    RightSide = 5,
    Count = 6,
};
}  // namespace DropPoint

#pragma once

// The ailments of units and enemies, in the column order of GlobalParam::jyoutaiijyou.
namespace Status {
enum : int {
    Paralysis = 0,  // cannot attack
    Poison = 1,     // loses HP with every shot
    Seal = 2,       // cannot use its skill
    Freeze = 3,     // a frozen enemy takes heavier hits
    Count = 4,
};
}  // namespace Status

#pragma once

// What gears and equipment are strengthened with.
namespace MaterialKind {
enum : int {
    Gear = 0,  // the first four are for gears, and come in material boxes
    Mithril = 1,
    Bolt = 2,
    EnergyCore = 3,
    Stone = 4,  // the two stones are for equipment
    RareStone = 5,
    Count = 6,
};
}  // namespace MaterialKind

#pragma once

// A unit wields one kind of weapon; anyone wears armour.
namespace WeaponKind {
enum : int {
    Sword = 0,
    Bow = 1,
    Staff = 2,
    Armour = 3,  // items only
    Count = 4,
};
}  // namespace WeaponKind

// The two equipment slots of a unit.
namespace ItemCategory {
enum : int {
    Weapon = 0,
    Armour = 1,
};
}  // namespace ItemCategory

#pragma once

#include "data/Columns.h"
#include "data/Table.h"

enum class ItemCol {
    Atk,
    AtkGrowth,
    Def,
    DefGrowth,
    Hp,
    HpGrowth,
    Category,  // ItemCategory
    Weapon,    // WeaponKind
    Special,   // 1: always of the top rarity, and found only in gold chests
    Count
};

enum class ItemBreakCol { Stones, RareStones, Count };

inline constexpr int kOrbGrades = 6;
enum class OrbCol {
    Effect,                       // OrbEffect
    Value,                        // by rarity: row.At(OrbCol::Value, grade)
    Weight = Value + kOrbGrades,  // out of 10000
    Count
};

// Weapons, armour and the accessories called orbs.
namespace ItemData {

// By item id: its stats, and the floors on which it drops.
extern const Table<int, ItemCol> ItemDatas;
extern const Table<int, CurveCol> ItemDropPar;

// By the times an item has been enhanced: what the next time costs, and what dismantling it gives back.
extern const Table<int, RecipeCol> KyoukaSozaiDatas;
extern const Table<int, ItemBreakCol> ItemBreakDatas;

// By orb id.
extern const Table<int, OrbCol> OrbDatas;

// By recruit pool: its weight out of 10000.
extern const List<int> basePar;

}  // namespace ItemData

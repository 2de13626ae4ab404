#pragma once

// Column layouts that several tables share.

// A draw weight that rises and falls with the floor: min(Cap, Base + Growth x (floor - First)), less Decline for each
// floor past DeclineStart.
enum class CurveCol { Id, First, Base, Growth, Cap, DeclineStart, Decline, Count };

// The price of one strengthening step, as up to three materials: row.At(RecipeCol::Kind, i).
inline constexpr int kRecipeMaterials = 3;
enum class RecipeCol {
    Kind,                              // MaterialKind, or kNone
    Amount = Kind + kRecipeMaterials,  // how many of it
    Count = Amount + kRecipeMaterials
};

// Where a picture sits in its parent, in design pixels with y up. Scale is in percent; a negative one mirrors.
enum class PlacementCol { Scale, X, Y, Count };

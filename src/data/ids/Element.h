#pragma once

// Fire beats wind, wind beats water, water beats fire.
namespace Element {
enum : int {
    Any = -1,  // as a condition: every unit; of an attack: no element
    Fire = 0,
    Water = 1,
    Wind = 2,
    Neutral = 3,  // of an enemy: no advantage either way
    All = 3,      // of a coin: every element at once
    Dark = 4,
    Count = 5,
};
}  // namespace Element

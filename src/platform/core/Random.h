#pragma once

#include <cstdint>
#include <vector>

// The one source of chance, so that a run can be replayed from its seed.
namespace Random {

void Seed(uint64_t seed);

// A whole number from `low` up to but not including `high`; `low` when the range is empty.
int Range(int low, int high);

// A number from `low` to `high`, both included.
float Range(float low, float high);

// Like Range, from a stream of its own: sparks and shakes may draw as much as they like without changing the game.
float Cosmetic(float low, float high);

// Makes the next calls of Range give these values, each held within the range asked for.
void Script(std::vector<double> values);

}  // namespace Random

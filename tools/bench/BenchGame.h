#pragma once

#include "playtest/Driver.h"

// The one game that all benchmarks share: started once, at home after the story and the guides, twenty floors in.
Driver& BenchGame();

// Seconds from nothing to the home screen drawn and ready for a tap.
double StartSeconds();

// Runs frames until the scene is loaded and has drawn its first frame. Returns how long it took from the frame that
// loaded it, so that a fade before the load is left out.
double EnterScene(Driver& game, std::string_view scene);

// Heaps coins on the shelf before the bar until there are so many.
void HeapCoins(int coins);

#pragma once

// Before each test its program puts back what the tests before it may have changed in the game's statics, so that a
// program run whole gives every test the process that it has when run alone. Each layer that a program links adds a
// part of its own; the parts run from the bottom layer up, so that the scene has gone, and the save with it, before
// the rules that it wrote to are put back.
namespace Fresh {

enum class Layer { Platform, State, Game, Count };

// For a constant at namespace scope in the layer's own file; returns true.
bool Add(Layer layer, void (*reset)());

}  // namespace Fresh

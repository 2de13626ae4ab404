#pragma once

namespace GetState {

// Writes the starter save: three units in every deck, and the demo battle ahead. Other keys stay as they are.
void GameDataInstance();

}  // namespace GetState

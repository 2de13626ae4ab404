#pragma once

#include <optional>
#include <string>

// Threnmoor as a whole, for the programs that run it.
namespace Game {

// A line for the player when a font or the game's own files are not where they belong.
std::optional<std::string> MissingFiles();

// Makes the scenes known and asks for the first. The save must be open.
void Start();

// Leaves the game for the developer's sampler scene, from the next frame on.
void OpenSampler();

}  // namespace Game

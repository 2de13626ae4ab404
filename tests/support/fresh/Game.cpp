// What a test may leave behind in the game: the effects played and not yet asked for.
#include "home/sound/SoundController.h"
#include "support/Fresh.h"

namespace {

void Reset() {
    SoundController::TakePlayed();
}

[[maybe_unused]] const bool added = Fresh::Add(Fresh::Layer::Game, Reset);

}  // namespace

#pragma once

#include "data/GameData.h"

// Where the run takes place, as table rows. A resumed run brings its place from the save, so each answer is held
// within its table.
namespace RunGround {

int Floor();
// The tower floor whose enemy level and gold the chosen challenge dungeon borrows.
int ChallengeFloor();
const Row<int, ChallengeCol>& Challenge();
const Row<int, ArenaCol>& ArenaRank();
int ArenaRound();

}  // namespace RunGround

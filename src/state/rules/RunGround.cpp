/*
 * Turns the run's place in GlobalParam into table rows and indices, clamped on each call because
 * the stored numbers may lie outside the tables.
 */
#include "state/rules/RunGround.h"

#include <algorithm>

#include "state/GlobalParam.h"
#include "state/Saved.h"

namespace RunGround {
namespace {

// The day's three dungeons lie 9, 6 and 3 floors below the day's level.
constexpr int kEasiestChallengeDepth = 9;
constexpr int kFloorsBetweenChallenges = 3;

}  // namespace

int Floor() {
    return std::clamp(GlobalParam::areaID, 0, Saved::kHighestFloor);
}

// Positions 0, 1 and 2 lie 9, 6 and 3 floors down: at level 50, position 1 gives 44. Low levels
// stop at floor 0.
int ChallengeFloor() {
    const int depth = kEasiestChallengeDepth - kFloorsBetweenChallenges * GlobalParam::charengeDungeonPos;
    return std::max(Saved::ChallengeLevel() - depth, 0);
}

// In a challenge areaID numbers the dungeon, hence the use of Floor.
const Row<int, ChallengeCol>& Challenge() {
    return GameData::CharangeDungeonData[std::min(Floor(), GameData::CharangeDungeonData.Rows() - 1)];
}

const Row<int, ArenaCol>& ArenaRank() {
    return GameData::TogijyouData[std::clamp(GlobalParam::togijyouRankID, 0, GameData::TogijyouData.Rows() - 1)];
}

int ArenaRound() {
    return std::clamp(GlobalParam::togijyouRoundNum, 0, kArenaRounds - 1);
}

}  // namespace RunGround

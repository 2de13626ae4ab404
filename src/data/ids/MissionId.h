#pragma once

// The gift missions, by what they count: the rows of GameData::GiftMissionDatas.
namespace MissionId {
enum : int {
    Floors = 0,        // tower floors cleared
    Treasures = 1,     // items found
    Recruits = 2,      // units recruited
    Combo = 3,         // the best combo
    Challenges = 4,    // challenge dungeons cleared
    BattlePower = 5,   // the highest battle power
    TimedBonuses = 6,  // timed bonuses claimed
    ArenaRanks = 7,    // arena ranks cleared
    Count = 8,
};
}  // namespace MissionId

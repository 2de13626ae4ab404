/*
 * Works out how far a run is from its boss. AreaRow turns the floor into a table row, BeforeBoss
 * reads the room count from it, and IsBossRoom and Label build on that count, or on RoundEnemies
 * in the arena.
 */
#include "battle/flow/Rooms.h"

#include "data/GameData.h"
#include "data/text/UiText.h"
#include "state/GlobalParam.h"
#include "state/rules/RunGround.h"
#include "state/text/LocaraizeText.h"

namespace Rooms {
namespace {

// Floors from here on go round the table again, leaving out its first rows.
constexpr int kFirstLoopingFloor = 100;
constexpr int kLowestLoopingRow = 6;

int TableRows() {
    if (GlobalParam::charengeDungeonFlg) return GameData::CharangeDungeonData.Rows();
    if (GlobalParam::ferverDungeonFlg) return GameData::FervaerAreaData.Rows();
    return GameData::AreaData.Rows();
}

int RoundEnemies() {
    return RunGround::ArenaRank().At(ArenaCol::Rooms, RunGround::ArenaRound());
}

}  // namespace

int AreaRow() {
    const int area = std::max(GlobalParam::areaID, 0);
    // Low floors and all challenges stop at the last row.
    if (area < kFirstLoopingFloor || GlobalParam::charengeDungeonFlg) return std::min(area, TableRows() - 1);
    // With 50 rows, floor 120 gives row 20, while floor 103 gives 3 and is raised to 6.
    const int row = area % TableRows();
    return row > kLowestLoopingRow ? row : kLowestLoopingRow;
}

int BeforeBoss() {
    if (GlobalParam::charengeDungeonFlg) return GameData::CharangeDungeonData[AreaRow()][ChallengeCol::Rooms];
    if (GlobalParam::ferverDungeonFlg) return GameData::FervaerAreaData[AreaRow()][AreaCol::Rooms];
    return GameData::AreaData[AreaRow()][AreaCol::Rooms];
}

bool IsBossRoom(int room) {
    if (GlobalParam::togijyouFlg) return room + 1 == RoundEnemies();
    const int rooms = BeforeBoss();
    if (room < 1) return false;
    // With 5 rooms, rooms 5 and 10 are boss rooms; a count of 0 gives none and must not reach the
    // modulo.
    return rooms == kNone || (rooms > 0 && room % rooms == 0);
}

std::string Label(int room, bool boss) {
    if (boss) return LocaraizeText::Ui(UiText::BossBattle);
    const int left = (GlobalParam::togijyouFlg ? RoundEnemies() : BeforeBoss()) - room;
    return LocaraizeText::Ui(UiText::EnemiesRemaining, left);
}

}  // namespace Rooms

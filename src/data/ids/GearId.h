#pragma once

// The blacksmith's field gimmicks: the rows of GameData::GiarData.
namespace GearId {
enum : int {
    PushGear = 0,
    HolyGrail = 1,
    HerbMortar = 2,
    SealingSmoke = 3,
    ParalysisSpray = 4,
    SideGear = 5,
    Grimoire = 6,
    ProtectPotion = 7,
    PowerPotion = 8,
    MagicHourglass = 9,
    AlchemyBox = 10,
    Count = 11,
};
}  // namespace GearId

#pragma once

// The music, and the few effects that have a name in place of a number.
namespace Clip {

inline constexpr const char* OpeningMusic = "sounds/music/opening.ogg";
inline constexpr const char* HomeMusic = "sounds/music/home.ogg";
inline constexpr const char* DungeonMusic = "sounds/music/dungeon.ogg";
inline constexpr const char* BossMusic = "sounds/music/boss.ogg";
inline constexpr const char* MarkedBossMusic = "sounds/music/marked-boss.ogg";
inline constexpr const char* BurstMusic = "sounds/music/burst.ogg";
inline constexpr const char* ArenaMusic = "sounds/music/arena.ogg";
inline constexpr const char* ArenaBossMusic = "sounds/music/arena-boss.ogg";

inline constexpr const char* GuideClick = "sounds/effects/guide-click.wav";
inline constexpr const char* OpeningHit = "sounds/effects/opening-hit.wav";
inline constexpr const char* OpeningSlash = "sounds/effects/opening-slash.wav";

}  // namespace Clip

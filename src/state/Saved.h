#pragma once

#include <cstdint>
#include <string_view>

#include "data/Table.h"

// What the save says, checked. Any stored value may be of the wrong type or out of range: it is then reported once,
// read as absent and left as it is. Ids and levels come out safe to index their tables with.
namespace Saved {

// A whole number from `low` to `high`, both included; else the fallback.
int InRange(std::string_view key, int low, int high, int fallback);
// A row of a table that has `count` of them; else the fallback.
int Index(std::string_view key, int count, int fallback = 0);
void ReportDamaged(std::string_view key);

// Flags are stored as 0 and 1.
bool Flag(std::string_view key);
void SetFlag(std::string_view key, bool on = true);

// Counters never go below 0 and never wrap. The big ones are stored as decimal text.
int Count(std::string_view key);
void AddToCount(std::string_view key, int64_t amount = 1);
void RaiseCountTo(std::string_view key, int64_t record);
int64_t BigCount(std::string_view key);
void SetBigCount(std::string_view key, int64_t count);

// Settings. The language is a LanguageIndex.
int Language(int fallback);
inline constexpr float kFullVolume = 100;
float Volume(std::string_view key);
int AutoItemSellRarity();  // kNone keeps every find
int AutoOrbSellRarity();   // the same for accessories; nothing sets it, so rarity 0 goes

// Progress. The tower has no top; kHighestFloor is far beyond where any party survives.
inline constexpr int kHighestFloor = 99'999;
bool HasClearedAFloor();
int LastClearArea();     // 0 also before the first clear
int ClearedArenaRank();  // kNone before the first clear
int ArenaRank();         // of the arena run that was started last
int ArenaRound();
int ChallengeLevel();
int TavernLevel();
bool GuideSeen(int guide);

// Permanent upgrades. The effect is the level times what one level gives.
int UpgradeLevel(int upgrade);
int UpgradeEffect(int upgrade);
bool HasUpgrade(int upgrade);

// Units. Levels count from 0.
bool OwnsUnit(int unit);
int UnitLevel(int unit);
int SkillLink(int unit);  // the unit whose skill it follows, or kNone
void AddUnit(int unit);   // joins at level 0, wearing nothing

// What a unit wears: an inventory slot that holds a record, or kNone. Only the first two item slots can be filled.
inline constexpr int kEquipSlots = 3;
int WornItem(int slot, int unit);
int WornOrb(int slot, int unit);
int OpenOrbSlots();

// Decks: a unit or kNone in each of five slots. The arena has a deck for each round.
inline constexpr int kDecks = 6;
int CurrentDeck();
int CurrentArenaDeck();
int DeckUnit(int slot, int deck);
int ArenaDeckUnit(int slot, int deck);
int PartyUnit(int slot);  // of the deck that GlobalParam says is in use
int DeckLevel();

// Gears.
int GiarDeck();
int EquippedGiar(int slot, int deck);  // a gear or kNone
int GiarLevel(int gear);
int OpenGiarSlots();

}  // namespace Saved

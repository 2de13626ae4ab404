/*
 * Turns raw preference values into values the rules can use. Most readers go through InRange,
 * which replaces an absent or out-of-range value with a fallback and logs a damaged one once per
 * key; the stored value itself stays as it is. On top of that sit lookups that combine several
 * keys or check a stored index against the inventory. Limits such as maxLevel and haveMaxItemNum
 * come from GlobalParam at the time of the call, so they must be set before the values they bound
 * are read.
 */
#include "state/Saved.h"

#include <algorithm>
#include <climits>
#include <set>
#include <string>

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ids/Upgrade.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "state/Arithmetic.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/records/Inventory.h"
#include "state/records/ItemDataManager.h"
#include "state/records/RecordText.h"

namespace Saved {
namespace {

constexpr int kHighestAutoSellRarity = 3;
// No play reaches this level in anything, and no formula overflows below it.
constexpr int kHighestLevel = 999;

// The rules read some values every frame; one line about each is enough.
bool IsFirstReport(std::string_view key) {
    // The transparent comparison lets contains search by string_view, so a string is built only
    // for a key that is new.
    static std::set<std::string, std::less<>> reported;
    return !reported.contains(key) && reported.emplace(key).second;
}

int IdOrNone(std::string_view key, int count) {
    // A stored kNone is a valid answer here and is not reported as damage.
    return InRange(key, kNone, count - 1, kNone);
}

int Level(std::string_view key) {
    return InRange(key, 0, kHighestLevel, 0);
}

int StoredDeckUnit(int slot, int deck) {
    return IdOrNone(Key::NowPartyUnitID(slot, deck), PlayerData::kUnitCount);
}

// An id outside the unit table reads as kNone, so a deck holding nothing but damaged ids counts as
// empty too.
bool IsDeckEmpty(int deck) {
    for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) {
        if (StoredDeckUnit(slot, deck) != kNone) return false;
    }
    return true;
}

int FirstOwnedUnit() {
    for (int unit = 0; unit < PlayerData::kUnitCount; ++unit) {
        if (OwnsUnit(unit)) return unit;
    }
    return kNone;
}

}  // namespace

int InRange(std::string_view key, int low, int high, int fallback) {
    // Stands for "no usable integer". It is tested apart from the range so that it fails even if a
    // caller's low reaches INT_MIN.
    constexpr int kNoInteger = INT_MIN;
    const int value = Prefs::GetInt(key, kNoInteger);
    if (value != kNoInteger && value >= low && value <= high) return value;
    // An absent key is normal and takes the fallback silently; only a key that exists with a bad
    // value is reported.
    if (Prefs::HasKey(key)) ReportDamaged(key);
    return fallback;
}

int Index(std::string_view key, int count, int fallback) {
    return InRange(key, 0, count - 1, fallback);
}

void ReportDamaged(std::string_view key) {
    if (IsFirstReport(key)) Log::Warning("The saved value of {} is damaged and is ignored", key);
}

bool Flag(std::string_view key) {
    return InRange(key, 0, 1, 0) == 1;
}

void SetFlag(std::string_view key, bool on) {
    Prefs::SetInt(key, on ? 1 : 0);
}

int Count(std::string_view key) {
    return InRange(key, 0, INT_MAX, 0);
}

void AddToCount(std::string_view key, int64_t amount) {
    // Adds in 64 bits, then narrows, so the count stops at both ends: 5 with -8 added gives 0, and
    // a sum above INT_MAX stores INT_MAX.
    Prefs::SetInt(key, std::max(ToInt(SatAdd(Count(key), amount)), 0));
}

void RaiseCountTo(std::string_view key, int64_t record) {
    // A record no higher than the stored count writes nothing, so the count never falls here.
    if (record > Count(key)) Prefs::SetInt(key, ToInt(record));
}

int64_t BigCount(std::string_view key) {
    const std::string text = Prefs::GetString(key);
    const auto count = RecordText::ParseNumber<int64_t>(text);
    if (count && *count >= 0) return *count;
    if (Prefs::HasKey(key) && IsFirstReport(key)) {
        // A line break inside the damaged text would split the log entry.
        std::string oneLine = text;
        std::ranges::replace(oneLine, '\n', ' ');
        Log::Warning("保存されている{}の値がlong型として無効です: {}", key, oneLine);
    }
    return 0;
}

void SetBigCount(std::string_view key, int64_t count) {
    Prefs::SetString(key, std::to_string(std::max<int64_t>(count, 0)));
}

int Language(int fallback) {
    return InRange(Key::Langage, LanguageIndex::Japanese, LanguageIndex::Indonesian, fallback);
}

float Volume(std::string_view key) {
    const float volume = Prefs::GetFloat(key, kFullVolume);
    // NaN fails both comparisons and so ends up as damaged. An absent key reads as kFullVolume and
    // passes.
    if (volume >= 0 && volume <= kFullVolume) return volume;
    ReportDamaged(key);
    return kFullVolume;
}

int AutoItemSellRarity() {
    return InRange(Key::AutoItemSellRearty, kNone, kHighestAutoSellRarity, kNone);
}

int AutoOrbSellRarity() {
    return InRange(Key::AutoOrbSellRearty, kNone, ItemRecord::kMaxRarity, 0);  // accessories share the rarities
}

bool HasClearedAFloor() {
    // The fallback lies outside the floors, which tells "nothing cleared" from a cleared floor 0.
    // LastClearArea gives 0 for both.
    return InRange(Key::LastClearArea, 0, kHighestFloor, kNone) != kNone;
}

int LastClearArea() {
    return InRange(Key::LastClearArea, 0, kHighestFloor, 0);
}

int ClearedArenaRank() {
    return IdOrNone(Key::ClearTogijyouRankID, GameData::TogijyouData.Rows());
}

int ArenaRank() {
    return Index(Key::TogijyouRankID, GameData::TogijyouData.Rows());
}

int ArenaRound() {
    return Index(Key::TogijyouRoundNum, kArenaRounds);
}

int ChallengeLevel() {
    return InRange(Key::CharengeDungeonLevel, -kHighestFloor, kHighestFloor, 0);
}

int TavernLevel() {
    return Level(Key::SakabaLevel);
}

bool GuideSeen(int guide) {
    return Flag(Key::TrainingTyutorealFlg(guide));
}

int UpgradeLevel(int upgrade) {
    return Level(Key::MusouPower(upgrade));
}

int UpgradeEffect(int upgrade) {
    return UpgradeLevel(upgrade) * GameData::MusouPowerData[upgrade][UpgradeCol::PerLevel];
}

bool HasUpgrade(int upgrade) {
    return UpgradeLevel(upgrade) > 0;
}

bool OwnsUnit(int unit) {
    // Ownership rests on the key being present, not on the level: a new unit is stored at level 0,
    // which is also what UnitLevel returns for a unit that is not owned.
    return PlayerData::UnitDatas.Has(unit) && Prefs::HasKey(Key::PlayerLevel(unit));
}

int UnitLevel(int unit) {
    // A level above the current maxLevel is not cut down to it but reads as 0 and is reported.
    return InRange(Key::PlayerLevel(unit), 0, GlobalParam::maxLevel, 0);
}

int SkillLink(int unit) {
    return IdOrNone(Key::SkillLink(unit), PlayerData::kUnitCount);
}

void AddUnit(int unit) {
    // Storing the level is what makes the unit owned. On a unit already owned this would reset its
    // level and empty its equipment slots.
    Prefs::SetInt(Key::PlayerLevel(unit), 0);
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        Prefs::SetInt(Key::EpuipeMaterial(slot, unit), kNone);
        Prefs::SetInt(Key::EpuipeOrb(slot, unit), kNone);
    }
}

int WornItem(int slot, int unit) {
    const int index = IdOrNone(Key::EpuipeMaterial(slot, unit), GlobalParam::haveMaxItemNum);
    // The key can still name an inventory slot that no longer holds an item; that reads as nothing
    // worn, without a report.
    return index != kNone && ItemDataManager::HasItem(index) ? index : kNone;
}

int WornOrb(int slot, int unit) {
    const int index = IdOrNone(Key::EpuipeOrb(slot, unit), GlobalParam::haveMaxOrbNum);
    return index != kNone && GetState::FindOrb(index) ? index : kNone;
}

int OpenOrbSlots() {
    // One slot is open without any upgrade: level 0 gives 1 and level 1 gives 2, up to
    // kEquipSlots.
    return std::min(1 + UpgradeLevel(Upgrade::OrbSlots), kEquipSlots);
}

int CurrentDeck() {
    return Index(Key::NowDeackNum, kDecks);
}

int CurrentArenaDeck() {
    return Index(Key::NowTogijyouDeackNum, kArenaRounds);
}

int DeckUnit(int slot, int deck) {
    // The deck editor never takes the last unit out, and a party of nobody could not play.
    if (slot == 0 && IsDeckEmpty(deck)) return FirstOwnedUnit();
    return StoredDeckUnit(slot, deck);
}

int ArenaDeckUnit(int slot, int deck) {
    return IdOrNone(Key::NowTogijyouPartyUnitID(slot, deck), PlayerData::kUnitCount);
}

int PartyUnit(int slot) {
    // The deck comes from GlobalParam, not from the saved CurrentDeck or CurrentArenaDeck, so the
    // flag and the deck number have to be set first.
    if (GlobalParam::togijyouFlg) return ArenaDeckUnit(slot, GlobalParam::togijyouDeckNum);
    return DeckUnit(slot, GlobalParam::deckID);
}

int DeckLevel() {
    return Level(Key::PlayerDeckLevel);
}

int GiarDeck() {
    return Count(Key::GiarDeckID);
}

int EquippedGiar(int slot, int deck) {
    return IdOrNone(Key::EquipeGiar(slot, deck), GameData::GiarData.Rows());
}

int GiarLevel(int gear) {
    // The level has to be a row of the material table, so its row count sets the highest level
    // that is accepted.
    return Index(Key::GiarLevel(gear), GameData::GiaKyoukaSozaiData_0.Rows());
}

int OpenGiarSlots() {
    // Both upgrades add to one count, and without either no slot is open. Levels 1 and 2 open 3
    // slots; 1 and 5 would make 6 and are held to the 4 entries of GiarIDs.
    const int opened = UpgradeLevel(Upgrade::GearUnlock) + UpgradeLevel(Upgrade::GearSlots);
    return std::min(opened, static_cast<int>(GlobalParam::GiarIDs.size()));
}

}  // namespace Saved

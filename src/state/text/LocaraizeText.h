#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/text/UiText.h"

class TextTable;

// The game's words in the language that the player has chosen at the moment of the call.
// A text that does not exist is "" and logs a warning.
namespace LocaraizeText {

// The current language; English when the stored one is not among the five.
int Language();

// Any numbered text.
const std::string& Pick(const TextTable& table, int id);

// A row of the UI text table; with a value, its placeholder ({value}, {name} or {Item}) is filled.
const std::string& Ui(int id);
std::string Ui(int id, std::string_view value);
std::string Ui(int id, int64_t value);

// A text of assets/texts/labels/ by its key, filled in the same way.
const std::string& Label(std::string_view key);
std::string Label(std::string_view key, std::string_view value);
std::string Label(std::string_view key, int64_t value);

// The text inside a colour tag; `rgb` is six hexadecimal digits such as "ffcc00".
std::string Colored(std::string_view text, std::string_view rgb);
std::string Colored(int64_t number, std::string_view rgb);

// Names, by the row of their master table.
const std::string& UnitName(int unitId);
const std::string& ItemName(int itemId);
const std::string& OrbName(int orbId);
const std::string& SkillName(int skillId);
const std::string& LeaderSkillName(int leaderSkillId);
const std::string& GetObjectName(int objectId);
const std::string& CharengeDungeonName(int dungeonId);
const std::string& GiaName(int gearId);
const std::string& SozaiName(int materialKind);

// A unit's spoken lines.
const std::string& UnitHomeLine(int unitId);
const std::string& UnitCutInLine(int unitId);

}  // namespace LocaraizeText

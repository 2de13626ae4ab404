/*
 * Finds the game's words, either by row number in a table or by key among the label files.
 * Numbered lookups go through Pick and differ only in their table; keyed ones go through Label.
 * Both take the column from Language at each call, so a reference kept over a change of language
 * still shows the old one. The forms with a value return a new string, since they fill a copy of
 * the text.
 */
#include "state/text/LocaraizeText.h"

#include <map>

#include "data/text/TextTables.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "state/GlobalParam.h"

namespace LocaraizeText {
namespace {

using Labels = std::map<std::string, TextSheet::Translations, std::less<>>;

Labels LoadLabels() {
    Labels labels;
    for (const std::string& path : Resources::List("texts/labels")) {
        // emplace does not overwrite, so when a key occurs twice the text read first stays.
        for (TextSheet::Line& line : TextSheet::Read(path)) labels.emplace(std::move(line.id), std::move(line.texts));
    }
    return labels;
}

// A text holds one placeholder at most. Stopping there leaves braces inside the value alone.
std::string Filled(const std::string& text, std::string_view value) {
    for (const std::string_view placeholder : {"{value}", "{name}", "{Item}"}) {
        if (text.find(placeholder) != text.npos) return TextSheet::ReplaceAll(text, placeholder, value);
    }
    // A text without a placeholder comes back unchanged, and the value is not shown.
    return text;
}

}  // namespace

int Language() {
    const int language = GlobalParam::langage;
    // The result is used directly as a column number, so a stored value out of range must be
    // caught here.
    return language >= 0 && language < kLanguageCount ? language : LanguageIndex::English;
}

const std::string& Pick(const TextTable& table, int id) {
    return table[id][Language()];
}

const std::string& Ui(int id) {
    return Pick(LoacaraizeButtonText::LocaraizeTextData, id);
}
std::string Ui(int id, std::string_view value) {
    return Filled(Ui(id), value);
}
std::string Ui(int id, int64_t value) {
    // Digits come without separators: 12345 reads "12345".
    return Ui(id, std::to_string(value));
}

const std::string& Label(std::string_view key) {
    // Loaded at the first call and kept, with all languages in it, so a change of language needs
    // no reload.
    static const Labels kLabels = LoadLabels();
    // Static because the function returns a reference, and a local string would be gone by then.
    static const std::string kNone;
    if (const auto found = kLabels.find(key); found != kLabels.end()) return found->second[Language()];
    Log::Warning("There is no label \"{}\"", key);
    return kNone;
}

std::string Label(std::string_view key, std::string_view value) {
    return Filled(Label(key), value);
}
std::string Label(std::string_view key, int64_t value) {
    return Label(key, std::to_string(value));
}

std::string Colored(std::string_view text, std::string_view rgb) {
    // The "#" is added here, so rgb comes without it: "5" with "c04200" gives
    // "<color=#c04200>5</color>".
    return fmt::format("<color=#{}>{}</color>", rgb, text);
}
std::string Colored(int64_t number, std::string_view rgb) {
    return Colored(std::to_string(number), rgb);
}

const std::string& UnitName(int unitId) {
    return Pick(PlayerData::UnitName, unitId);
}
const std::string& ItemName(int itemId) {
    return Pick(ItemData::ItemName, itemId);
}
const std::string& OrbName(int orbId) {
    return Pick(ItemData::OrbName, orbId);
}
const std::string& SkillName(int skillId) {
    return Pick(PlayerData::SkillName, skillId);
}
const std::string& LeaderSkillName(int leaderSkillId) {
    return Pick(PlayerData::LeaderSkillName, leaderSkillId);
}
const std::string& GetObjectName(int objectId) {
    // No range test here; AbirtyText::GetObjectName makes one before it calls this.
    return Pick(GameData::objectName, objectId);
}
const std::string& CharengeDungeonName(int dungeonId) {
    return Pick(GameData::charengeDungeonName, dungeonId);
}
const std::string& GiaName(int gearId) {
    return Pick(GameData::GiaName, gearId);
}
const std::string& SozaiName(int materialKind) {
    return Pick(GameData::SozaiName, materialKind);
}
const std::string& UnitHomeLine(int unitId) {
    return Pick(TextData::UnitHomeTextData, unitId);
}
const std::string& UnitCutInLine(int unitId) {
    return Pick(TextData::UnitCutInTextData, unitId);
}

}  // namespace LocaraizeText

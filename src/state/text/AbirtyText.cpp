/*
 * Builds the sentence for a skill, leader skill, orb or gear from its number. Each builder turns
 * the columns of a table row, or its own arguments, into named text fields, picks a template key
 * and passes both to Describe. Fields are prepared whether or not the template uses them, so the
 * same column appears under several names and the word lookups have to accept numbers that mean
 * something else. The language is read anew on each call, and nothing is kept between calls.
 */
#include "state/text/AbirtyText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/GameData.h"
#include "data/ids/GearId.h"
#include "data/ids/SkillType.h"
#include "data/text/TextSheet.h"
#include "state/GlobalParam.h"
#include "state/text/LocalizedTemplateDB.h"
#include "state/text/LocaraizeText.h"
#include "state/text/TemplateKey.h"

namespace AbirtyText {
namespace {

using std::to_string;

constexpr int kHundred = 100;

// Halves round away from zero, as a player would round them. Indonesian writes a decimal comma.
std::string Hundredths(int value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding comes before formatting because the formatter alone would turn 1.25 into "1.2".
    // Here 125 with one decimal becomes 12.5, rounds to 13 and prints as "1.3".
    std::string text = fmt::format("{:.{}f}", std::round(value * scale / kHundred) / scale, decimals);
    if (GlobalParam::langage == LanguageIndex::Indonesian) std::ranges::replace(text, '.', ',');
    return text;
}

// The template files cannot hold commas, and write "@" for them.
std::string Describe(std::string_view category, std::string_view key, const LocalizedTemplateDB::Values& values) {
    // The swap runs on the filled text, so an "@" inside a field's value turns into a comma too.
    return TextSheet::ReplaceAll(LocalizedTemplateDB::Get(category, key, CurrentLangCode(), values), "@", ",");
}

// Some skill types read differently from the other side of the field.
std::string SkillKey(const Row<int, SkillCol>& skill, bool playerFlg) {
    const std::string key = TemplateKey::OfSkill(skill);
    const std::string enemyKey = key + "_enemy";
    // An enemy's skill without a template of its own falls back to the common key.
    return !playerFlg && LocalizedTemplateDB::Has("skill", enemyKey) ? enemyKey : key;
}

// Where the template's words already say "loses" or "shortens", the amount has no sign.
int ShownValue(const Row<int, SkillCol>& skill) {
    const int type = skill[SkillCol::Type];
    const bool signless = type == SkillType::HealPerCatch || type == SkillType::ExtendSkills;
    // A value of -30 is shown as 30 for these two types; the others keep their minus.
    return signless ? std::abs(skill[SkillCol::Value]) : skill[SkillCol::Value];
}

int GearEffect(int id, int level) {
    const auto& gear = GameData::GiarData[id];
    const int growth = level * gear[GearCol::EffectGrowth];
    // For these two gears growth is stored finer than the effect. The product is divided, not the
    // growth, so small steps add up: a growth of 50 gives 0 at level 1, 1 at level 2 and 1 at
    // level 3.
    const bool inHundredths = id == GearId::HolyGrail || id == GearId::Grimoire;
    return gear[GearCol::Effect] + (inHundredths ? growth / kHundred : growth);
}

// The fields that leader skills and gears have in common; the subject is an element, a combo or an object.
LocalizedTemplateDB::Values PassiveFields(int value, int subject, int third) {
    // "mult" treats the value as a gain on top of 100 percent, so 50 reads "1.5"; "time" takes it
    // as hundredths, so 250 reads "2.5".
    return {
        {"kouka", to_string(value)},    {"zokusei", GetZokuseiName(subject)},
        {"combo", to_string(subject)},  {"objName", GetObjectName(subject)},
        {"param3", to_string(third)},   {"mult", Hundredths(value + kHundred, 1)},
        {"time", Hundredths(value, 1)},
    };
}

}  // namespace

std::string CurrentLangCode() {
    // The codes must stand in the order of the language indexes, and be spelled as
    // LocalizedTemplateDB stores them, in lower case.
    return std::string(kLanguageCodes[LocaraizeText::Language()]);
}

std::string BuildSkillText(int skillID, bool playerFlg) {
    const auto& skill = PlayerData::SkillDatas[skillID];
    const int value = ShownValue(skill);
    const int second = skill[SkillCol::Value2];
    const int third = skill[SkillCol::Value3];
    // Here "mult" is the whole factor, unlike in PassiveFields: 150 reads "1.5". "delta" is the
    // distance from 100 percent, so 80 gives -20, and "deltaAbs" turns that round to 20. "Counter"
    // has no decimals, so 250 reads "3".
    const LocalizedTemplateDB::Values fields = {
        {"time", to_string(skill[SkillCol::Duration])},
        {"count", to_string(skill[SkillCol::Charge])},
        {"playerFlg", playerFlg ? "1" : "0"},
        {"kouka", to_string(value)},
        {"koukaAbs", to_string(std::abs(value))},
        {"shots", to_string(value + 1)},
        {"healPercent", Hundredths(value, 2)},
        {"mult", Hundredths(value, 1)},
        {"delta", to_string(value - kHundred)},
        {"deltaAbs", to_string(kHundred - value)},
        {"stateText", StateText(value)},
        {"zokuseiCoin2", ZokuseiCoin(value)},
        {"param2", to_string(second)},
        {"combo", to_string(second)},
        {"Counter", Hundredths(second, 0)},
        {"unitName", GetObjectName(second)},
        {"zokusei", GetZokuseiName(second)},
        {"attributeText", GetAttributeText(second)},
        {"param3", to_string(third)},
        {"unitName2", GetObjectName(third)},
        {"zokuseiCoin", ZokuseiCoin(third)},
        {"stateText_2", StateText(third)},
    };
    return Describe("skill", SkillKey(skill, playerFlg), fields);
}

std::string BuildLeaderSkillText(int skillID, int /*level*/) {
    const auto& skill = PlayerData::LeaderSkillDatas[skillID];
    const int second = skill[LeaderSkillCol::Value2];
    const int third = skill[LeaderSkillCol::Value3];
    // The second value serves as element, combo and object at once; the fields added below do the
    // same for the third, and the template decides which reading counts.
    auto fields = PassiveFields(skill[LeaderSkillCol::Value], second, third);
    fields.emplace_back("zokuseiCoin", ZokuseiCoin(second));
    fields.emplace_back("zokusei2", GetZokuseiName(third));
    fields.emplace_back("objName2", GetObjectName(third));
    return Describe("leader", TemplateKey::OfLeaderSkill(skill), fields);
}

std::string BuildOrbText(int id, int koukaNum) {
    // The full stop is added here, so a template that ends with one would show two.
    return Describe("orb", to_string(id),
                    {{"num", to_string(koukaNum)}, {"slotMax", to_string(GlobalParam::slotCoinMaxCount)}}) +
           ".";
}

std::string BuildGiarText(int id, int level) {
    const auto& gear = GameData::GiarData[id];
    return Describe("Giar", to_string(id),
                    PassiveFields(GearEffect(id, level), gear[GearCol::Subject], gear[GearCol::IntervalCut]));
}

}  // namespace AbirtyText

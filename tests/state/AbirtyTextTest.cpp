/*
 * Checks the sentences built for skills, leader skills, orbs, gear and upgrades in three ways: a
 * search for flaws of form in every language, exact English wording for chosen rows, and the
 * template key that a skill row selects. The builders take no language argument but read
 * GlobalParam::langage, so it has to be set before a text is built. These tests have no fixture to
 * restore it; the one with exact wording therefore sets English itself at its start and again at
 * its end.
 */
#include "state/text/AbirtyText.h"

#include <gtest/gtest.h>

#include <regex>

#include "data/EnemyData.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ids/GearId.h"
#include "data/ids/OrbEffect.h"
#include "data/ids/SkillType.h"
#include "data/ids/Upgrade.h"
#include "data/text/TextSheet.h"
#include "platform/core/Log.h"
#include "state/GlobalParam.h"
#include "state/text/TemplateKey.h"

namespace {

using namespace AbirtyText;

// Texts are built in the language that is set at the time of the call, so a list can't be kept for
// another language.
std::vector<std::string> EveryDescription() {
    std::vector<std::string> texts;
    for (const auto& unit : PlayerData::UnitDatas) {
        for (int level = 0; level < PlayerData::kSkillLevels; ++level) {
            // A unit stores the row of its skill's first level, and the higher levels are the rows
            // after it; level 2 is found at Skill + 2.
            texts.push_back(BuildSkillText(unit[UnitCol::Skill] + level, true));
            texts.push_back(BuildLeaderSkillText(unit[UnitCol::LeaderSkill] + level, level));
        }
    }
    for (const auto& enemy : EnemyData::EnemyDatas) {
        // Enemies without a skill hold kNone, which is no row to describe. The false asks for the
        // enemy's side of the wording, as in "Attacks your party".
        if (enemy[EnemyCol::Skill] != kNone) texts.push_back(BuildSkillText(enemy[EnemyCol::Skill], false));
    }
    for (int effect = 0; effect < OrbEffect::Count; ++effect) texts.push_back(BuildOrbText(effect, 10));
    for (int gear = 0; gear < GearId::Count; ++gear) texts.push_back(BuildGiarText(gear, 0));
    return texts;
}

TEST(AbirtyText, EverythingDescribesItselfInEveryLanguage) {
    // A missing template, an unfilled field, a comma's stand-in, or the gap that an empty name leaves.
    const std::regex flaw(R"(\?\?\?|[{}@]|  | [.,]|^ |^$)");
    // The count covers whatever ran earlier in the process, so it is compared with its value
    // before the loop and not with zero.
    const int warnings = Log::Count(Log::Level::Warning);
    for (int language = 0; language < kLanguageCount; ++language) {
        GlobalParam::langage = language;
        // The regex also matches an empty text, so a builder that returns nothing fails here.
        // Upgrade texts are not in this list, and one of them is expected to be empty in the next
        // test.
        for (const std::string& text : EveryDescription()) EXPECT_FALSE(std::regex_search(text, flaw)) << text;
    }
    EXPECT_EQ(Log::Count(Log::Level::Warning), warnings);
}

// The array builds its texts as it is initialised, so English must be set before it. The constants
// are row numbers, and a changed table row can break the expected words without any change to the
// builders.
TEST(AbirtyText, PutsTheRowsNumbersAndNamesIntoWords) {
    constexpr int kIceSpike = 9, kQuickThrow = 63, kPierce = 126, kBurnScar = 182;
    constexpr int kHardBody = 3, kWindVeilAtLevel3 = 77;
    GlobalParam::langage = LanguageIndex::English;
    const std::pair<std::string, const char*> cases[] = {
        {BuildSkillText(kIceSpike, true),
         "Strikes with a Water attack at 8.0x power and inflicts Paralysis for 3 counts."},
        {BuildSkillText(kQuickThrow, true), "For 10 counts, every shot fires 2 coins."},
        {BuildSkillText(kPierce, false), "Attacks your party at 1.3x power."},
        {BuildSkillText(kBurnScar, false), "For 8 counts, every coin caught costs your party 1.00% of max HP."},
        {BuildLeaderSkillText(kHardBody), "The party takes 2% less damage for each Fire unit in it."},
        {BuildLeaderSkillText(kWindVeilAtLevel3), "All units gain 20% ATK and DEF."},
        {BuildOrbText(OrbEffect::ComboBonus, 25), "Combo bonus +25%."},
        {BuildGiarText(GearId::HerbMortar, 4), "Restores 15% of the party's max HP."},
        {BuildGiarText(GearId::HolyGrail, 9), "Clears traps from the field (up to 10)."},
        {GetAbirtyText(Upgrade::MaxCost, 10), "Max Cost <color=#c04200>+10</color>"},
        {GetAbirtyText(Upgrade::DarkHp, 5), "Light & Dark Unit HP <color=#c04200>+5%</color>"},
        {GetAbirtyText(Upgrade::EnemyAtkCut, 5), "Enemy ATK <color=#c04200>-5%</color>"},
        {GetAbirtyText(Upgrade::GearUnlock, 1), "<color=#c04200>Gear Unlock</color>"},
        {GetAbirtyText(Upgrade::CatchHeal, 10), ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

    // Indonesian writes its decimals with a comma.
    GlobalParam::langage = LanguageIndex::Indonesian;
    // Just the number is searched for, so the Indonesian wording can change freely. It is the same
    // 8.0x that the English case expects.
    EXPECT_NE(BuildSkillText(kIceSpike, true).find("8,0x"), std::string::npos) << BuildSkillText(kIceSpike, true);
    GlobalParam::langage = LanguageIndex::English;
}

// Neither the sign nor the unit of time decides alone. DefChange at -10 gives 20_Time in seconds
// but 20_minus in shots, and Invulnerable takes the minus key although its value is 1. For
// SpecialObject the value itself counts: 2 uses 51, while 7 uses 51_6.
TEST(AbirtyText, ChoosesASkillsTemplateBySignAndUnitOfTime) {
    const struct {
        int type, value, durationMode;
        const char* key;
    } cases[] = {
        {SkillType::DefChange, -10, DurationMode::Seconds, "20_Time"},
        {SkillType::DefChange, -10, DurationMode::Shots, "20_minus"},
        {SkillType::Counter, 1, DurationMode::Shots, "2_count"},
        {SkillType::Invulnerable, 1, DurationMode::Shots, "21_minus"},
        {SkillType::DropOnCatch, 1, DurationMode::Seconds, "53_minus"},
        {SkillType::ExtendSkills, 0, DurationMode::Instant, "42_minus"},
        {SkillType::ShelfDepth, 100, DurationMode::Shots, "29_plus"},
        {SkillType::SpecialObject, 2, DurationMode::Instant, "51"},
        {SkillType::SpecialObject, 7, DurationMode::Instant, "51_6"},
    };
    for (const auto& [type, value, durationMode, key] : cases) {
        // The braces form one skill row: type, value, four columns left at 0, then the duration
        // mode in the seventh.
        EXPECT_EQ(TemplateKey::OfSkill({{type, value, 0, 0, 0, 0, durationMode}}), key);
    }
}

}  // namespace

/*
 * Works out which dungeon each of the day's slots offers and puts its reward, difficulty and rules
 * into words. The rules come from columns of GameData::CharangeDungeonData, and the day's shift
 * comes from a saved rotation number.
 */
#include "home/dungeon/ChallengeRules.h"

#include <array>
#include <vector>

#include "data/GameData.h"
#include "data/ids/ChallengeRule.h"
#include "platform/store/Prefs.h"
#include "state/SaveKeys.h"
#include "state/text/LocaraizeText.h"

namespace ChallengeRules {
namespace {

constexpr int kStonesPerSlot = 150;
constexpr std::string_view kValueColor = "ffcc00";
constexpr std::string_view kBullet = "・";

}  // namespace

// The slots wrap around the table: with 10 rows and a rotation of 9, slot 2 gives 11 % 10 = 1. The
// second remainder handles a negative sum, so -3 becomes 7. The table needs at least one row.
int DungeonInSlot(int slot) {
    const int count = GameData::CharangeDungeonData.Rows();
    const int rotation = Prefs::GetInt(Key::TmpCharengeDungeonID) % count;
    return ((slot + rotation) % count + count) % count;
}

// Slots 0, 1 and 2 pay 150, 300 and 450.
int StoneReward(int slot) {
    return kStonesPerSlot * (slot + 1);
}

const char* Difficulty(int slot) {
    constexpr std::array kNames = {"EASY", "NORMAL", "HARD"};
    // at() throws for a slot outside 0 to 2.
    return kNames.at(slot);
}

std::string RuleText(int dungeon) {
    using LocaraizeText::Colored;
    using LocaraizeText::Ui;
    const auto row = GameData::CharangeDungeonData[dungeon];
    std::vector<std::string> lines;
    // An absent cost limit is kNone, so a limit of 0 would still be listed; the number columns
    // below count as absent at 0.
    if (row[ChallengeCol::CostLimit] != kNone)
        lines.push_back(Ui(UiText::RuleCostLimit, Colored(row[ChallengeCol::CostLimit], kValueColor)));
    if (row[ChallengeCol::ShotLimit] > 0)
        lines.push_back(Ui(UiText::RuleCountLimit, Colored(row[ChallengeCol::ShotLimit], kValueColor)));
    if (row[ChallengeCol::NoHealing] > 0) lines.push_back(Ui(UiText::RuleNoHealing));
    if (row[ChallengeCol::ChargePenalty] > 0)
        lines.push_back(Ui(UiText::RuleSkillCountUp, Colored(row[ChallengeCol::ChargePenalty], kValueColor)));

    const std::pair<ChallengeCol, int> cuts[] = {{ChallengeCol::BurstTimeCut, UiText::RuleBurstTime},
                                                 {ChallengeCol::BurstGainCut, UiText::RuleBurstGaugeGain},
                                                 {ChallengeCol::HealCut, UiText::RuleHpRecovery}};
    for (const auto& [column, text] : cuts) {
        if (row[column] > 0) lines.push_back(Ui(text) + " " + Colored(fmt::format("-{}%", row[column]), kValueColor));
    }
    // The rule's number is added to the first text row, so the rows from RuleMoreTraps on must
    // keep the order of ChallengeRule.
    if (const int rule = row[ChallengeCol::Rule]; rule >= 0 && rule < ChallengeRule::Count)
        lines.push_back(Ui(UiText::RuleMoreTraps + rule));

    if (lines.empty()) return Ui(UiText::None);
    std::string text;
    // The line break goes in front of each line but the first, so the text doesn't end with one.
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + std::string(kBullet) + line;
    return text;
}

}  // namespace ChallengeRules

/*
 * Builds a unit's card once and refills it for whichever unit is to be shown. Build creates the
 * labels empty and keeps pointers to them; Show then reads the unit's row and its battle skill's
 * row and rewrites each of those labels, so nothing of the previous unit remains. Show uses the
 * unit number as a row index without checking it, so callers must pass a real unit. RarityName
 * needs no card and can be called by itself.
 */
#include "units/recruit/UnitProfile.h"

#include <fmt/format.h>

#include "data/PlayerData.h"
#include "state/text/AbirtyText.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

using LocaraizeText::Ui;
using PlayerData::UnitDatas;

namespace {

constexpr int kStatScale = 100;  // the unit table holds stats in hundredths
// Bright, for dark panels, by a unit's rarity.
constexpr std::array<const char*, UnitProfile::kRarities> kRarityInk = {"e4e2f4", "6cc6ff", "ffcc00"};
// The stats end at 146 + 90 = 236, which leaves 14 above the first skill plate. The second plate
// starts at 250 + 270 + 14 = 534 and ends at 804, which sets the height of the card.
constexpr float kSkillTop = 250;
constexpr float kSkillHeight = 270;
constexpr float kSkillGap = 14;

}  // namespace

std::string UnitProfile::RarityName(int rarity) {
    // Keeps the index inside kRarityInk: a rarity of 5 is shown as 2, and -1 as 0.
    const int shown = std::clamp(rarity, 0, kRarities - 1);
    return LocaraizeText::Colored(LocaraizeText::Label(fmt::format("recruit.rarity{}", shown)), kRarityInk[shown]);
}

UnitProfile& UnitProfile::Build(GameObject& parent, const Box& box) {
    GameObject& root = parent.AddChild(box, "Profile");
    auto& profile = root.Add<UnitProfile>();
    GameObject& title = ui::AddPanel(root, Box::TopBand(0, 130), theme::kGildedPlate);
    profile.element_ = &ui::AddImage(title, Box::Left(70, 0, 96, 96));
    profile.name_ = &ui::AddText(title, Box::Fill(130, 10, 30, 54), {}, theme::kTitle.Sized(54).Left().OneLine());
    profile.rarity_ = &ui::AddText(title, Box::Fill(130, 78, 30, 8), {}, theme::kBody.Sized(38).Left().OneLine());

    GameObject& stats = root.AddChild(Box::TopBand(146, 90));
    const std::array<const char*, 3> names = {"ATK", "DEF", "HP"};
    for (int i = 0; i < std::ssize(names); ++i) {
        // The order of the names must match the order in which Show gathers the values.
        profile.stats_[i] = &theme::AddValueRow(stats, Box::Column(i, 3, 16), names[i]);
    }

    // Each skill on parchment: what kind it is, its name, then what it does.
    const std::array captions = {Ui(UiText::LeaderSkillTitle), Ui(UiText::BattleSkillTitle)};
    // Slot 0 is the leader skill and slot 1 the battle skill, in the captions here as in Show.
    for (int i = 0; i < kSkills; ++i) {
        GameObject& plate =
            ui::AddPanel(root, Box::TopBand(kSkillTop + i * (kSkillHeight + kSkillGap), kSkillHeight), theme::kScroll);
        ui::AddText(plate, Box::TopBand(14, 46, 28), captions[i], theme::kReading.Sized(36).Left().OneLine())
            .SetColor(theme::kBronze);
        profile.skillName_[i] =
            &ui::AddText(plate, Box::TopBand(60, 58, 28), {}, theme::kReading.Sized(44).Left().OneLine());
        profile.skillText_[i] = &ui::AddText(plate, Box::Fill(28, 124, 28, 14), {}, theme::kReading.Sized(36).Left());
    }
    // Only the battle skill has a charge. The band starts at 250 + 270 + 14 + 14 = 548, which is
    // 14 into the second plate and level with its caption. It hangs on the root, so it must move
    // along if the plates do.
    GameObject& charge = root.AddChild(Box::TopBand(kSkillTop + kSkillHeight + kSkillGap + 14, 46, 28));
    // Ends 90 short of the right edge, where the number goes.
    ui::AddText(charge, Box::Fill(0, 0, 90, 0), Ui(UiText::SkillCount), theme::kReading.Sized(36).Right().OneLine());
    profile.charge_ = &ui::AddText(charge, Box::Right(-40, 0, 80, 46), {}, theme::kReading.Sized(40).OneLine());
    return profile;
}

void UnitProfile::Show(int unit) {
    const auto row = UnitDatas[unit];
    const int rarity = row[UnitCol::Rarity];
    name_->SetText(LocaraizeText::UnitName(unit));
    rarity_->SetText("[" + RarityName(rarity) + "]");
    element_->sprite = theme::syuzokuMark(row[UnitCol::Element]);
    const std::array stats = {row[UnitCol::Atk], row[UnitCol::Def], row[UnitCol::Hp]};
    // The division drops what is left over, so a stored 1250 and a stored 1299 both read 12.
    for (int i = 0; i < std::ssize(stats); ++i) stats_[i]->SetText(std::to_string(stats[i] / kStatScale));

    const int leaderSkill = row[UnitCol::LeaderSkill];
    const int skill = row[UnitCol::Skill];
    skillName_[0]->SetText(LocaraizeText::LeaderSkillName(leaderSkill));
    skillText_[0]->SetText(AbirtyText::BuildLeaderSkillText(leaderSkill, 0));
    skillName_[1]->SetText(LocaraizeText::SkillName(skill));
    skillText_[1]->SetText(AbirtyText::BuildSkillText(skill, true));
    // The charge belongs to the skill's own row, not to the unit's.
    charge_->SetText(std::to_string(PlayerData::SkillDatas[skill][SkillCol::Charge]));
}

/*
 * Shows one milestone as a plate with its level at the left, its effect in the middle and a check
 * mark at the right. Build creates the parts once; ShowPlate sets every changing part on each
 * call, so a plate can be reused for another unit or milestone. Describe turns a milestone's id
 * into words and needs no plate.
 */
#include "units/detail/AbirtyPlate.h"

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ids/Upgrade.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

namespace {

using LocaraizeText::Ui;

constexpr std::string_view kBright = "ffd57b";
constexpr std::string_view kDarkShare = "+1.5%";
// Milestones up to this level unlock a leader skill's next level; later ones enhance it.
constexpr int kLastUnlockLevel = 15;
constexpr Color kUnreachedText{0.5f, 0.5f, 0.5f, 1};

}  // namespace

AbirtyPlate& AbirtyPlate::Build(GameObject& parent, const Box& box) {
    GameObject& object = parent.AddChild(box, "AbirtyPlate");
    auto& plate = object.Add<AbirtyPlate>();
    plate.plate_ = &ui::AddPanel(object, Box::Fill(), theme::kPlate);
    GameObject& level = ui::AddPanel(object, Box::Left(90, 0, 160, 64), theme::kWell).Object();
    plate.needLevelText = &ui::AddText(level, Box::Fill(), {}, theme::kNumber.Sized(36));
    // The insets of 190 and 100 keep the words clear of the level, which ends at 170, and of the
    // check mark.
    plate.abirtyText = &ui::AddText(object, Box::Fill(190, 6, 100, 6), {}, theme::kBody.Sized(38).Left());
    plate.checkMark = &ui::AddImage(object, Box::Right(-50, 0, 64, 64), "Ui/Check").Object();
    return plate;
}

std::string AbirtyPlate::Describe(int id, int unit, int needLevel) {
    const auto& row = PlayerData::UnitDatas[unit];
    if (id >= Upgrade::DarkAtk && id <= Upgrade::DarkHp) {
        // The texts must stand in the same order as the ids: the id after DarkAtk takes the text
        // after LightDarkUnitAtk. The fire range below relies on the same rule.
        return Ui(UiText::LightDarkUnitAtk + id - Upgrade::DarkAtk) + " " + LocaraizeText::Colored(kDarkShare, kBright);
    }
    // Stops short of DarkAtk because the share is read from the table here, while the range above
    // has a fixed one.
    if (id >= Upgrade::FireAtk && id < Upgrade::DarkAtk) {
        const int share = GameData::MusouPowerData[id][UpgradeCol::PerLevel];
        return Ui(UiText::FireUnitAtk + id - Upgrade::FireAtk) + " " +
               LocaraizeText::Colored(fmt::format("+{}%", share), kBright);
    }
    switch (id) {
        case Milestone::SkillLevel:
            return LocaraizeText::Colored(LocaraizeText::SkillName(row[UnitCol::Skill]), kBright) + " " +
                   Ui(UiText::SkillEnhanceSuffix);
        case Milestone::LeaderSkillLevel:
            // At a needLevel of 15 the words still say unlock; from 16 on they say enhance.
            return LocaraizeText::Colored(LocaraizeText::LeaderSkillName(row[UnitCol::LeaderSkill]), kBright) + " " +
                   Ui(needLevel <= kLastUnlockLevel ? UiText::SkillUnlockSuffix : UiText::SkillEnhanceSuffix);
        case Milestone::AllBuff: return Ui(UiText::AllUnitsStatsUp);
        // An id without words of its own gives an empty text, not an error.
        default: return "";
    }
}

void AbirtyPlate::ShowPlate(int id, bool getFlg, int unit, int needLevel) {
    abirtyText->SetText(Describe(id, unit, needLevel));
    checkMark->SetActive(getFlg);
    // Levels count from 0 in the data and from 1 on screen: a needLevel of 19 reads "Lv.20".
    needLevelText->SetText(fmt::format("Lv.{}", needLevel + 1));
    plate_->style = getFlg ? theme::kGildedPlate : theme::kPlate;
    abirtyText->SetColor(getFlg ? kWhite : kUnreachedText);
}

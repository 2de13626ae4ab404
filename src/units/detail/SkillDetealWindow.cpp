/*
 * Shows one level of a skill on a sheet of its own. Build fixes which level that is through posID,
 * and ShowPlate fills in the skill, so a row of these sheets can be given the same arguments and
 * each picks out its own level. A level not yet reached stays readable under a grey sheet that
 * names the unit level it needs.
 */
#include "units/detail/SkillDetealWindow.h"

#include "data/PlayerData.h"
#include "data/ids/OrbEffect.h"
#include "state/GlobalParam.h"
#include "state/text/AbirtyText.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

namespace {

// The unit levels that open a skill's second and third level.
constexpr std::array kLeaderUnlock = {0, 20, 60};
constexpr std::array kSkillUnlock = {0, 40, 80};

}  // namespace

SkillDetealWindow& SkillDetealWindow::Build(GameObject& parent, const Box& box, int posID) {
    GameObject& object = parent.AddChild(box, "SkillDetealWindow");
    auto& plate = object.Add<SkillDetealWindow>();
    plate.posID = posID;
    ui::AddPanel(object, Box::Fill(), theme::kScroll);
    plate.starObj = &theme::AddStars(object, Box::TopLeft(110, -34, 180, 48), PlayerData::kSkillLevels);
    plate.charge_ = &ui::AddText(object, Box::TopRight(-200, -34, 360, 48), {}, theme::kReading.Sized(36).Right());
    plate.description_ = &ui::AddText(object, Box::Fill(28, 70, 28, 74), {}, theme::kReading.Sized(38).Left().Top());
    plate.graySeet =
        &ui::AddPanel(object, Box::Fill(), ui::PanelStyle::Flat(theme::kNight.WithAlpha(0.6f), 24)).Object();
    // A child of the grey sheet, so it disappears with it once the level is reached.
    plate.unlockLevelText = &ui::AddText(*plate.graySeet, Box::BottomBand(10, 60, 20), {},
                                         theme::kOverScene.Sized(44).Colored(theme::kPaleGold));
    return plate;
}

void SkillDetealWindow::ShowPlate(bool passiveFlg, int ID, int skillLevel, int unit) {
    // Both count from 0: a skillLevel of 1 uncovers positions 0 and 1 and leaves 2 covered.
    const bool reached = skillLevel >= posID;
    starObj->Show(posID);
    graySeet->SetActive(!reached);
    // Position 1 opens at 20 for a leader skill and at 40 for the other kind. `at` throws if posID
    // goes beyond the table's three entries.
    const int unlock = (passiveFlg ? kLeaderUnlock : kSkillUnlock).at(posID);
    unlockLevelText->SetText(LocaraizeText::Ui(UiText::UnlockLevel) + " " + std::to_string(unlock));

    // A skill's levels lie in successive rows: with a first row of 30, position 2 reads row 32.
    const int row = ID + posID;
    // Switched both ways, because the same sheet serves both kinds of skill and a leader skill
    // shows no charge.
    charge_->Object().SetActive(!passiveFlg);
    if (passiveFlg) return description_->SetText(AbirtyText::BuildLeaderSkillText(row, posID));
    description_->SetText(AbirtyText::BuildSkillText(row, true));
    // The unit matters only here: its accessories shorten the charge, so 12 with a cut of 2 shows
    // 10.
    const int charge =
        PlayerData::SkillDatas[row][SkillCol::Charge] - GlobalParam::orbAbirty[unit][OrbEffect::ChargeCut];
    charge_->SetText(LocaraizeText::Ui(UiText::SkillCount) + " " + std::to_string(charge));
}

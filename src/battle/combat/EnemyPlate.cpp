#include "battle/combat/EnemyPlate.h"

#include "battle/hud/GameView.h"
#include "battle/hud/HudLayout.h"
#include "data/EnemyData.h"
#include "home/input/LongTapButton.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"
#include "theme/Theme.h"

namespace {

ui::PanelStyle Disc() {
    ui::PanelStyle disc = theme::kGildedPlate;
    disc.radius = 1000;
    return disc;
}

}  // namespace

EnemyPlate& EnemyPlate::Build(GameObject& enemyRegion) {
    GameObject& holder = ui::AddPanel(enemyRegion, HudLayout::kEnemyElement, Disc());
    auto& plate = holder.Add<EnemyPlate>();
    plate.mark_ = &ui::AddImage(holder, Box::Fill(14));

    ui::Button& button = ui::AddButton(enemyRegion, HudLayout::kEnemySkillButton, "EnemySkillButton.Button", {});
    ui::AddPanel(button.Object(), Box::Fill(), Disc());
    plate.skill_ = &ui::AddImage(button.Object(), Box::Fill(16));
    LongTapButton::Attach(button, {.longPress = Button, .longRelease = OffSkillWindow});
    plate.skillButton_ = &button.Object();
    return plate;
}

void EnemyPlate::Show(int enemyID) {
    const auto& enemy = EnemyData::EnemyDatas[enemyID];
    mark_->sprite = theme::syuzokuMark(enemy[EnemyCol::Element]);
    const int skill = enemy[EnemyCol::Skill];
    skillButton_->SetActive(skill != kNone);
    if (skill != kNone) skill_->sprite = Hub().GetSprite(skill, SpriteType::skill);
}

void EnemyPlate::Button() {
    if (GlobalParam::nowStep != STEP::GAME || GlobalParam::enemyID == kNone) return;
    Hub().gameView->ShowSkillWindow(EnemyData::EnemyDatas[GlobalParam::enemyID][EnemyCol::Skill],
                                    GlobalParam::kEnemySlot);
}

void EnemyPlate::OffSkillWindow() {
    Hub().gameView->HideSkillWindow();
}

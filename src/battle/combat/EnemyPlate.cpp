/*
 * Builds a hidden disc in the enemy region; Show turns it on with the element mark of the given
 * enemy, and Hide turns it off again.
 */
#include "battle/combat/EnemyPlate.h"

#include "battle/hud/HudLayout.h"
#include "data/EnemyData.h"
#include "theme/Theme.h"

EnemyPlate& EnemyPlate::Build(GameObject& enemyRegion) {
    ui::PanelStyle disc = theme::kGildedPlate;
    disc.radius = 1000;
    GameObject& holder = ui::AddPanel(enemyRegion, HudLayout::kEnemyElement, disc);
    auto& plate = holder.Add<EnemyPlate>();
    plate.mark_ = &ui::AddImage(holder, Box::Fill(14));
    holder.SetActive(false);
    return plate;
}

void EnemyPlate::Show(int enemyID) {
    Object().SetActive(true);
    // enemyID is used directly as a row of EnemyDatas, so it must name a real enemy.
    mark_->sprite = theme::syuzokuMark(EnemyData::EnemyDatas[enemyID][EnemyCol::Element]);
}

void EnemyPlate::Hide() {
    Object().SetActive(false);
}

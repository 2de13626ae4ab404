/*
 * Links an info icon to GameView's skill window, with LongTapButton calling Button and
 * OffSkillWindow.
 */
#include "battle/hud/EnemySkillButton.h"

#include "battle/hud/GameView.h"
#include "data/EnemyData.h"
#include "home/input/LongTapButton.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"
#include "state/hub/SettingManerger.h"
#include "theme/Theme.h"

EnemySkillButton& EnemySkillButton::Build(GameObject& parent, const Box& box) {
    theme::Button& control = theme::AddIconButton(parent, box, "Ui/Info", "EnemySkillButton.Button", {});
    auto& button = control.Object().Add<EnemySkillButton>();
    LongTapButton::Attach(control, {{}, [&button] { button.Button(); }, [&button] { button.OffSkillWindow(); }});
    return button;
}

void EnemySkillButton::Button() {
    // The table is checked first because the skill is read from the enemy's row.
    if (GlobalParam::nowStep != STEP::GAME || !EnemyData::EnemyDatas.Has(GlobalParam::enemyID)) return;
    Hub().gameView->ShowSkillWindow(EnemyData::EnemyDatas[GlobalParam::enemyID][EnemyCol::Skill],
                                    GlobalParam::kEnemySlot);
}

// Does not look at the battle step, so the window still closes if the fight ends during the press.
void EnemySkillButton::OffSkillWindow() {
    Hub().gameView->HideSkillWindow();
}

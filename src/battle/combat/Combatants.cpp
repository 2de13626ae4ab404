/*
 * Puts the two sides together in the order their links demand. The enemy's plate, gauge and popups
 * come first, because BattleFanction keeps references to them; the skill engine follows and
 * gathers the marks of each fighter. The hub then holds the rules, the skill engine and the
 * party's panels, through which the battle's parts reach one another.
 */
#include "battle/combat/Combatants.h"

#include "battle/combat/BattleFanction.h"
#include "battle/combat/BreakGauge.h"
#include "battle/combat/DamagePopups.h"
#include "battle/combat/EnemyPlate.h"
#include "battle/cutin/DoskillWindow.h"
#include "battle/party/CharaWindow.h"
#include "battle/skills/FighterMarks.h"
#include "battle/skills/SkillControoler.h"
#include "state/hub/SettingManerger.h"

namespace {

constexpr float kEnemyMark = 68;
const Box kEnemySkillTime = Box::Top(196, -290, 176, 60);

}  // namespace

void BuildCombatants(SettingManerger& hub, const HudLayout::Regions& hud) {
    EnemyPlate& plate = EnemyPlate::Build(hud.enemy);
    BreakGauge& gauge = BreakGauge::Build(hud.enemy, hud.popups);
    DamagePopups& popups = DamagePopups::Build(hud.popups);
    hub.battleFanction = GameObject::Create("BattleFanction").Add<BattleFanction>(plate, gauge, popups);

    SkillControoler& skills = GameObject::Create("SkillControoler").Add<SkillControoler>();
    hub.skillControoler = skills;
    for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) {
        CharaWindow& panel = CharaWindow::Build(hud.bottom, HudLayout::UnitPanel(slot), slot);
        hub.charaWindow[static_cast<size_t>(slot)] = panel;
        // Marks are indexed by fighter: a party member by its slot, the enemy by kEnemySlot.
        skills.marks[static_cast<size_t>(slot)] = panel.Marks();
    }
    skills.marks[GlobalParam::kEnemySlot] =
        FighterMarks::Build(hud.enemy, HudLayout::kEnemyMarks, kEnemySkillTime, kEnemyMark);

    // Index 0 holds the window built with true, index 1 the one built with false.
    skills.doskillWindow[0] = DoskillWindow::Build(hud.popups, true);
    skills.doskillWindow[1] = DoskillWindow::Build(hud.popups, false);
}

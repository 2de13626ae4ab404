// Bodies that the battle's flow links against until the rules of the fight are in.
#include "battle/combat/BattleFanction.h"
#include "battle/combat/Combatants.h"
#include "battle/party/CharaWindow.h"
#include "battle/skills/SkillControoler.h"
#include "state/hub/SettingManerger.h"

void BuildCombatants(SettingManerger& hub, const HudLayout::Regions& hud) {
    hub.skillControoler = hud.top.AddChild("Skills").Add<SkillControoler>();
}
void BattleFanction::EnemyEncount() {}
void BattleFanction::EndBreakParam() {}
void BattleFanction::GetItem(int, int, int, bool) {}
void BattleFanction::GetOrb(int, int, int, bool) {}
void SkillControoler::SetSkillChageCount() {}
void SkillControoler::OffSkillParam(int) {}
void SkillControoler::JuoutaiijyouMarkConrooler(int, int, bool) {}
void SkillControoler::OnUpdate() {}
void CharaWindow::ShowWindow(int) {}
void CharaWindow::AutoSkillDo() {}

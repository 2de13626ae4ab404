// Bodies that the field links against until the battle's classes are in.
#include "battle/combat/BattleFanction.h"
#include "battle/flow/GameControoler.h"
#include "battle/hud/GameView.h"
#include "battle/party/CharaWindow.h"
#include "battle/skills/SkillControoler.h"

// Empty bodies satisfy the linker and leave the battle's state untouched, so a caller that counts
// on an effect sees none. A non-inline member may be defined only once in a program, so a stub has
// to leave the link when a full body of the same member enters it.
void BattleFanction::CathCoin(int) {}
void BattleFanction::DoPlayerAttack(int) {}
void BattleFanction::EndBreakParam() {}
void BattleFanction::SetBreakPoint(int) {}
void BattleFanction::CallEnemyAttack() {}
void BattleFanction::CheckSkill() {}
void BattleFanction::DoHeal(bool, int64_t, bool) {}
void BattleFanction::SetVarrider(bool, int64_t, bool, bool) {}
void BattleFanction::SetPlayerDamage(int64_t, bool) {}
// False says that the party still stands, so a caller goes on as after a survived blow.
bool BattleFanction::CheckDefeat() {
    return false;
}
void BattleFanction::ShowDamageText(int64_t, int, bool) {}
void BattleFanction::DoBomDamage() {}
// The default of the last argument stands in the class and may not be repeated here.
void BattleFanction::GetItem(int, int, int, bool) {}
int GameControoler::GetAreaID() {
    return 0;
}
void GameControoler::CheckBunasEnemy() {}
void GameControoler::ShowShotClock() {}
void GameView::ShowEnemyTurn() {}
void GameView::HideSkillWindow() {}
void GameView::InstanceEff(int, int) {}
void GameView::CameraShake() {}
void GameView::LimitBreakRedy() {}
void GameView::GetSozaiWindow(int) {}
void SkillControoler::SkillChageCountMainus() {}
void SkillControoler::OffSkillParam(int) {}
void SkillControoler::JuoutaiijyouMarkConrooler(int, int, bool) {}
void SkillControoler::DoJyoutaiijyou(bool, int, int, int) {}
void SkillControoler::ShowJoutaiijyouEff(bool, int) {}
void SkillControoler::SkillCheker(int) {}
void SkillControoler::AddCharge(int, int) {}
void SkillControoler::ShowParamMarks() {}
void CharaWindow::SetSkillCount() {}
void CharaWindow::AutoSkillDo() {}

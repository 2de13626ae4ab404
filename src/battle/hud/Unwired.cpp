// Bodies that the battle's rules link against until the HUD is in.
#include "battle/hud/GameView.h"

void GameView::SetHP() {}
void GameView::ShowEnemyBroken(bool) {}
void GameView::ShowEnemyTurn() {}
void GameView::ShowSlotCoint() {}
void GameView::ShowCombo() {}
void GameView::ShowSkillWindow(int, int) {}
void GameView::HideSkillWindow() {}
void GameView::InstanceEff(int, int) {}
void GameView::CameraShake() {}
void GameView::ShowGetItem(const ItemRecord&, int) {}
void GameView::ShowGetItem(const OrbRecord&, int) {}

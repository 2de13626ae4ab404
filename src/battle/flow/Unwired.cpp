// Bodies that the battle's rules link against until the step machine is in.
#include "battle/flow/GameControoler.h"

void GameControoler::EnemyShake(float, float) {}
void GameControoler::AutoItemSell(int) {}

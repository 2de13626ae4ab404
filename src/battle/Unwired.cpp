// Bodies that the guide links against until the battle's classes are in.
#include "battle/flow/GameControoler.h"

void GameControoler::ShowAutoButtons() {}

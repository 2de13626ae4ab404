#include "home/HomeControoler.h"

void HomeControoler::OpenDungeonSelectWindow() {}
void HomeControoler::CloseDungeonSelectWindow() {}
void HomeControoler::OpenMissonWindow() {}
void HomeControoler::CloseMissionWindow() {}
void HomeControoler::OpenGetUnitWindow() {}

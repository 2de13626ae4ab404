#include "home/HomeControoler.h"

void HomeControoler::OpenMissonWindow() {}
void HomeControoler::CloseMissionWindow() {}
void HomeControoler::OpenGetUnitWindow() {}

/*
 * Gives OpenGetUnitWindow an empty body, so a call does nothing.
 */
#include "home/HomeControoler.h"

void HomeControoler::OpenGetUnitWindow() {}

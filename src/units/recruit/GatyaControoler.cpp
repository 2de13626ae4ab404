#include "units/recruit/GatyaControoler.h"

void GatyaControoler::OpenWindow(int) {}
void GatyaControoler::ShowFace(int) {}

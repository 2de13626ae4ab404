#pragma once

#include "battle/hud/HudLayout.h"

class SettingManerger;

// Builds the two sides of a fight and enters them in the hub: the battle's rules and its skill engine; on the HUD the
// unit panels and the enemy's element, break gauge and marks; and the damage numbers (which keep their own pool), the
// break banner and the cut-ins. Build it after the HUD's plates, which it lies over.
void BuildCombatants(SettingManerger& hub, const HudLayout::Regions& hud);

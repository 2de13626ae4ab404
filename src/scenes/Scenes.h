#pragma once

class SettingManerger;

// Each creates a scene's objects and wires them, and nothing more.
void BuildHomeScene();
void BuildBattleScene();
void BuildEventScene();

// The hub with the services that Home and Battle share.
SettingManerger& BuildHub();

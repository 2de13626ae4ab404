#pragma once

class SettingManerger;

// Each creates a scene's objects and wires them, and nothing more.
void BuildHomeScene();
void BuildBattleScene();
void BuildEventScene();
// The developer's sampler of what the layer under the game draws and does.
void BuildSamplerScene();

// The hub with the services that Home and Battle share.
SettingManerger& BuildHub();

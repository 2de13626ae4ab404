#pragma once

class SettingManerger;

// Lays out the pusher of the "Battle" scene and enters it in the hub: camera, shelf, catchers, gutters, touch area,
// shooter, spawner, pools, field save and slot machine. The building with the bar comes later, from the battle's
// controller, which knows where the run takes place.
void BuildField(SettingManerger& hub);

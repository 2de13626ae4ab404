#pragma once

#include "field/look/BuildingLook.h"
#include "platform/scene/Behaviour.h"

// The building in which a run is fought, with the bar, the gutter walls and the two built-in gears. When it starts it
// hands the hub its doorTween, wallObj, enemyObjBuildPos, pusher, giarScripts and giarPos.
class BuildDungeonObj : public Behaviour {
public:
    static BuildDungeonObj& Create(BuildingLook::Place place);

    void OnStart() override;

private:
    BuildingLook::Place place_ = BuildingLook::Place::Tower;
};

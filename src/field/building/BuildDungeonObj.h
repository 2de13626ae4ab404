#pragma once

#include <array>
#include <vector>

#include "field/look/BuildingLook.h"
#include "platform/scene/Behaviour.h"

class GiarScript;
class GutterWall;

// The building in which a run is fought, with the bar, the gutter walls and the two built-in gears. When it starts it
// hands the hub its doorTween, wallObj, enemyObjBuildPos, pusher, giarScripts and giarPos.
class BuildDungeonObj : public Behaviour {
public:
    static BuildDungeonObj& Create(BuildingLook::Place place);
    explicit BuildDungeonObj(BuildingLook::Place place = BuildingLook::Place::Tower) : place_(place) {}

    void OnStart() override;

private:
    void OnCreate() override;

    BuildingLook::Place place_;
    BuildingLook::Parts parts_;
    std::array<Handle<GutterWall>, 2> walls_;
    Handle<GameObject> enemyObjBuildPos_;
    std::vector<Handle<GameObject>> giarPos_;
    Handle<GiarScript> pushGear_;
    Handle<GiarScript> sideGear_;
};

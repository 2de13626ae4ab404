#pragma once

#include "field/BattleField.h"
#include "field/building/BuildDungeonObj.h"
#include "platform/scene/Scene.h"
#include "playtest/Driver.h"
#include "scenes/Scenes.h"
#include "state/GlobalParam.h"
#include "state/SceneNames.h"

// The pusher of the battle on its own, in play, without the battle's controller: the field, its building and the
// step GAME, in place of the battle scene until the game starts again.
namespace FieldAlone {

// The building is of the place that `place` holds whenever the scene is built.
inline void Register(const BuildingLook::Place& place) {
    Scene::Register(SceneName::Battle, [&place] {
        SettingManerger& hub = BuildHub();
        BuildField(hub);
        BuildDungeonObj::Create(place);
    });
}

inline void Load(Driver& game) {
    Scene::Load(SceneName::Battle);
    game.Frame();
    GlobalParam::nowStep = STEP::GAME;
}

}  // namespace FieldAlone

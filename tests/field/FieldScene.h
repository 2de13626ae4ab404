#pragma once

#include "field/building/BuildDungeonObj.h"
#include "field/objects/CoinEffect.h"
#include "field/objects/CoinManager.h"
#include "field/objects/SaveManager.h"
#include "field/shooter/CoinShoter.h"
#include "platform/scene/Scene.h"
#include "support/FieldAlone.h"
#include "support/GameTest.h"
#include "support/Saves.h"

// The pusher of the battle on its own, in play, without the battle's controller: the field, its building and the
// step GAME.
class FieldScene : public GameTest {
protected:
    static constexpr char kScene[] = "Battle";

    void SetUp() override {
        Saves::AfterTheTutorial();
        game.Start();
        FieldAlone::Register(place);
        FieldAlone::Load(game);
    }

    static SettingManerger& Field() { return *CallSinglton::setting; }

    // The objects on the shelf now.
    static int OnField() {
        int count = 0;
        for (const char* tag : {"Coin", "TorejyarBox", "Bom"})
            count += static_cast<int>(Scene::FindAllWithTag(tag).size());
        return count;
    }

    // An object that was taken off the shelf: doomed this frame, or already destroyed.
    static bool IsGone(const Handle<GameObject>& object) { return !object || object->IsDoomed(); }

    BuildingLook::Place place = BuildingLook::Place::Tower;
};

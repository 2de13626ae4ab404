#pragma once

#include "home/sound/Sfx.h"
#include "home/sound/SoundController.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"

class GameView;

// The few questions that every rule of a fight asks.
namespace Fighting {

// Blows land only while the room is being fought, or while a skill is being used in it.
inline bool IsOn() {
    return GlobalParam::nowStep == STEP::GAME || GlobalParam::nowStep == STEP::DOSKILL;
}

// Once the run is won or lost, nothing heals and nothing hurts any more.
inline bool RunIsOver() {
    return GlobalParam::nowStep == STEP::GAMECLEAR || GlobalParam::nowStep == STEP::GAMEOVER;
}

// Drops objects onto the field, from one of its DropPoints.
void Drop(int kind, int point, int count);

// The HUD, which a scene under test may lack: then nothing is shown.
GameView* View();

inline void Play(int sfx) {
    if (SoundController* sound = Hub().soundController) sound->SoundPlay(sfx);
}

}  // namespace Fighting

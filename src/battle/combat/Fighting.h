#pragma once

#include "home/sound/Sfx.h"
#include "home/sound/SoundController.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"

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

inline void Play(int sfx) {
    if (SoundController* sound = Hub().soundController) sound->SoundPlay(sfx);
}

}  // namespace Fighting

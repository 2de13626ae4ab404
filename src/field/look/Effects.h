#pragma once

#include "platform/core/Math.h"

class GameObject;

// The battle's bursts of light. The numbered ones are those that the skill and slot tables name.
namespace EffectId {
enum : int {
    None = -1,
    // The hits of the four kinds of weapon.
    Slash = 0,
    Pierce = 1,
    Magic = 2,
    Smash = 3,
    AttackCount = 4,

    Blessing = 8,
    Curse = 9,
    TimeStop = 10,
    Transmute = 11,
    PowerUp = 12,
    Guard = 14,
    Ward = 16,
    Summon = 18,
    Drain = 19,
    Vortex = 20,
    Barrier = 23,
    Counter = 24,

    // In the order of Status: add the status to Paralysis.
    Paralysis,
    Poison,
    Seal,
    Freeze,

    HitSpark,
    GoodCatch,
    BadCatch,
    CriticalCatch,
    SpikeBlast,
    Conversion,
    Destruction,
    Heal,
    Explosion,
    BonusBurst,
    EnemyDeath,
    Victory,
    // These two go on for as long as they are shown.
    Broken,
    GearAtWork,
    Count,
};
}  // namespace EffectId

namespace Effects {

// Makes the object play an effect each time it is shown, as a pool needs.
void Add(GameObject& object, int effectId);

// Plays an effect once, on an object of its own that goes when the effect is over.
GameObject& Play(int effectId, Vec3 position);

// How long an effect takes.
float Seconds(int effectId);

}  // namespace Effects

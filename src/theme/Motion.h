#pragma once

#include "platform/core/Color.h"
#include "platform/scene/GameObject.h"

// The small movements that all screens share. They run on real time, so also while the battle stands still.
namespace theme {

// Each time the object is shown it grows and fades in.
void EaseInWhenShown(GameObject& object);

// Once: swells and settles.
void Pop(GameObject& object);

// For ever.
void Pulse(GameObject& object, float swell = 1.08f);
void Bob(GameObject& object, float height = 16, float seconds = 0.9f);
void Revolve(GameObject& object, float secondsPerTurn = 14);

// A burst of stars from the middle of the object, for a reward.
void Sparkle(GameObject& object, float reach = 240, Color color = Color::Hex(0xffe9a0));

}  // namespace theme

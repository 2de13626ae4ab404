#pragma once

#include "platform/core/Math.h"

class GameObject;

// The blacksmith's gears as they stand on the field.
namespace GearLook {

// The device of a GearId, standing on its object. Returns the glow that shows it at work, hidden.
// The push gear and the side gear have no device, only the pieces below.
GameObject& AddDevice(GameObject& object, int gearId);

// One of the push gear's two walls, centred on its object.
void AddPushWall(GameObject& object, Vec3 size);

// One of the side gear's two rollers: a cog about its object's y axis.
inline constexpr float kRollerRadius = 0.3f;
inline constexpr float kRollerThickness = 0.24f;
void AddRoller(GameObject& object);

}  // namespace GearLook

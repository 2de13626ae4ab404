#pragma once

#include "platform/core/Math.h"

class GameObject;

// The looks of what comes and goes on the field. Each is added below the given object, centred on it unless it says
// otherwise. ParticleSystem::StopAll lets one die down.
namespace GimmickLook {

// A winged purse.
inline constexpr float kBonusTargetRadius = 0.32f;
void AddBonusTarget(GameObject& object);

// Both stand on their object, which belongs on the shelf.
enum class Side { Party, Enemy };
void AddTornado(GameObject& object, Side side);
enum class Change { ToWind, Remove };
void AddCoinChanger(GameObject& object, Change change, float radius);

// Stands on its object, prongs up. Returns the flash of its arrival, which is soon to be destroyed.
inline constexpr Vec3 kTridentSize{0.12f, 1.5f, 0.75f};
GameObject& AddTrident(GameObject& object);

// The void that sweeps the air above the shelf.
inline constexpr float kDarkZoneRadius = 0.45f;
void AddDarkZone(GameObject& object);

// The catcher's zones, for objects at the centres of FieldDimensions::kCriticalZone and kDarkZone.
void AddCriticalCatcher(GameObject& object);
void AddDarkCatcher(GameObject& object);

// A wall that a skill raises, for an object at one of FieldDimensions::kGutterWalls.
void AddSkillWall(GameObject& object);

// Hides the shelf; for an object at the origin.
void AddPusherFog(GameObject& object);

}  // namespace GimmickLook

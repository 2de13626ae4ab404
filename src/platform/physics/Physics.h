#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"

class GameObject;

// The physical world in which all RigidBody components live. The same calls in the same order give the same motion.
namespace Physics {

struct Hit {
    GameObject* object;
    Vec3 point;
};

// The nearest body on one of the layers, triggers included. The direction is of length 1.
std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float length, unsigned layers);

// The objects on one of the layers whose bodies reach into the sphere, each once, oldest first. Triggers are left out.
std::vector<GameObject*> OverlapSphere(Vec3 centre, float radius, unsigned layers);

// For the frame loop: one step of Time::kPhysicsStep followed by its contacts; and, once a frame, the objects' poses.
void Step();
void ShowPoses(float blend);

}  // namespace Physics

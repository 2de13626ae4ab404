#pragma once

#include <string>

#include "platform/core/Math.h"

class GameObject;
class MeshRenderer;

// What the things on the shelf look like, by ObjectId. Unturned, a coin lies flat and all else stands upright and
// faces the camera, centred on its object.
namespace ObjectLook {

// The collider that fits a look. A cylinder stands on the y axis; the size is the whole extent along each axis.
struct Shape {
    enum class Kind { Cylinder, Box, Sphere };
    Kind kind;
    Vec3 size;
};

Shape ShapeOf(int objectId);

// What the object is called in the scene. Normal coins are "NormalCoin" and healing potions begin with "Potion_".
std::string NameOf(int objectId);

// Gives the object its look, in place of any it had: a pooled coin is dressed anew each time it is used.
MeshRenderer& Dress(GameObject& object, int objectId);

// The bomb's warning, from 0 (as usual) to 1 (red hot).
void Redden(MeshRenderer& bomb, float amount);

}  // namespace ObjectLook

#pragma once

#include <vector>

#include "platform/core/Math.h"

class GameObject;
class SettingManerger;

// The making of the things that lie on the shelf.
namespace FieldObject {

// A new object of that ObjectId in the field's container: its body, look and tag, and, but for the bomb, its
// CoinEffect, registered with the field save and counted. It lies still until something pushes it.
GameObject& Create(int objectId, Vec3 position, Quat rotation);

// A coin body that the pool keeps, without a look or a registration: InstangeObj_Coin dresses and registers it.
GameObject& CreateCoinBody(GameObject& parent);

// What lies on the field now: each object's ObjectId and where its body is, in the order of the scene.
struct Present {
    int id;
    Vec3 position;
};
std::vector<Present> InPlay();

// The kinds that can use a pooled coin body.
bool IsCoin(int objectId);
bool IsHarmful(int objectId);
int KindOf(int objectId);

}  // namespace FieldObject

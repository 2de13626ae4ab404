/*
 * Builds the things of the field out of an object id, and reads ids and places back from the
 * scene. Create takes the collider, mass and tag from the look and the data table, then lets
 * CoinEffect register all but the bomb. CreateCoinBody stops earlier: it links the components of a
 * bare coin, which the pool dresses and registers on each use. InPlay finds objects by the tags
 * that TagOf hands out, so the two must agree.
 */
#include "field/objects/FieldObject.h"

#include "data/GameData.h"
#include "data/ids/ObjectId.h"
#include "data/ids/ObjectKind.h"
#include "field/FieldTags.h"
#include "field/gimmicks/BomScript.h"
#include "field/look/ObjectLook.h"
#include "field/objects/CoinEffect.h"
#include "field/pools/PooledCoin.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "state/hub/CallSinglton.h"

namespace FieldObject {
namespace {

// The coin's measured values; other objects are a little heavier, so that coins do not toss them about.
constexpr float kCoinMass = 0.6f;
constexpr float kObjectMass = 0.8f;
constexpr float kInertiaScale = 4;

RigidBody::Properties PropertiesOf(int objectId) {
    RigidBody::Properties properties;
    // The || binds before the ?:, so a coin of any height and any object lower than 0.1 weigh 0.6,
    // and the rest 0.8.
    properties.mass = IsCoin(objectId) || ObjectLook::ShapeOf(objectId).size.y < 0.1f ? kCoinMass : kObjectMass;
    properties.inertiaScale = kInertiaScale;
    properties.layer = FieldLayer::kObjects;
    return properties;
}

Collider ColliderOf(int objectId) {
    const ObjectLook::Shape shape = ObjectLook::ShapeOf(objectId);
    switch (shape.kind) {
        case ObjectLook::Shape::Kind::Cylinder: return Collider::Cylinder(shape.size.x, shape.size.y);
        case ObjectLook::Shape::Kind::Sphere: return Collider::Sphere(shape.size.x / 2);
        case ObjectLook::Shape::Kind::Box: break;
    }
    return Collider::Box(shape.size);
}

// The bomb is tested by id before the kind is read. Every kind but Box then gets the coin tag, so
// that tag does not prove that IsCoin holds.
const char* TagOf(int objectId) {
    if (objectId == ObjectId::Bomb) return FieldTag::kBomb;
    return KindOf(objectId) == ObjectKind::Box ? FieldTag::kTreasureBox : FieldTag::kCoin;
}

}  // namespace

bool IsCoin(int objectId) {
    const int kind = KindOf(objectId);
    return kind == ObjectKind::Coin || kind == ObjectKind::ElementCoin;
}

bool IsHarmful(int objectId) {
    return GameData::CoinData.Has(objectId) && GameData::CoinData[objectId][CoinCol::Harmful] == 1;
}

// An id without a row in CoinData counts as a bomb in place of failing the lookup, so IsCoin is
// false for it.
int KindOf(int objectId) {
    return GameData::CoinData.Has(objectId) ? GameData::CoinData[objectId][CoinCol::Kind] : ObjectKind::Bomb;
}

std::vector<Present> InPlay() {
    std::vector<Present> present;
    for (const char* tag : {FieldTag::kCoin, FieldTag::kTreasureBox, FieldTag::kBomb}) {
        for (GameObject* object : Scene::FindAllWithTag(tag)) {
            const auto* effect = object->Get<CoinEffect>();
            // This leaves out coins that are not in play. An object without a CoinEffect passes,
            // and is listed below as a bomb.
            if (effect && !effect->IsOnField()) continue;
            const auto* body = object->Get<RigidBody>();
            present.push_back(
                {effect ? effect->coinValue : ObjectId::Bomb, body ? body->Position() : object->WorldPosition()});
        }
    }
    return present;
}

GameObject& Create(int objectId, Vec3 position, Quat rotation) {
    // Without a container the object is made on its own; the world position and rotation set below
    // hold in both cases.
    GameObject* field = Hub().CoinsPlayField;
    GameObject& object = field ? field->AddChild() : GameObject::Create();
    object.name = ObjectLook::NameOf(objectId);
    object.tag = TagOf(objectId);
    object.SetWorldPosition(position);
    object.SetWorldRotation(rotation);
    auto& body = object.Add<RigidBody>(RigidBody::Kind::Dynamic, ColliderOf(objectId), PropertiesOf(objectId));
    ObjectLook::Dress(object, objectId);
    if (objectId == ObjectId::Bomb) {
        object.Add<BomScript>();
    } else {
        auto& effect = object.Add<CoinEffect>();
        effect.rb = body;
        effect.Register(objectId);
    }
    return object;
}

// Each pooled body has the collider and mass of NormalCoin, whichever coin it is dressed as later.
// The handles are linked here once, because PooledCoin uses rb without a check whenever it is
// taken or returned.
GameObject& CreateCoinBody(GameObject& parent) {
    GameObject& object = parent.AddChild("NormalCoin");
    object.tag = FieldTag::kCoin;
    auto& body = object.Add<RigidBody>(RigidBody::Kind::Dynamic, ColliderOf(ObjectId::NormalCoin),
                                       PropertiesOf(ObjectId::NormalCoin));
    auto& effect = object.Add<CoinEffect>();
    auto& pooled = object.Add<PooledCoin>();
    effect.rb = body;
    effect.pooledCoin = pooled;
    pooled.rb = body;
    return object;
}

}  // namespace FieldObject

/*
 * Swaps or destroys the coins around an object in a single pass when it is created. OnCreate runs
 * Explode, which gathers the objects in reach, keeps the coins that Qualifies accepts and takes
 * each one away with an effect from the pool. Unless destroyFlg is set, the coin manager then
 * places the new object in the old one's pose. The changer itself stays for destroyTime but does
 * not search again.
 */
#include "field/gimmicks/CoinChengeSkillObj.h"

#include <algorithm>
#include <array>

#include "data/ids/ObjectId.h"
#include "field/FieldTags.h"
#include "field/objects/CoinEffect.h"
#include "field/objects/CoinManager.h"
#include "field/pools/PoolManerger.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "state/hub/CallSinglton.h"

namespace {

// The element coins that a changer of kElementCoins turns; a removing changer takes the wind coin too.
constexpr std::array<int, 4> kChangedCoins{ObjectId::FireCoin, ObjectId::WaterCoin, ObjectId::AllCoin,
                                           ObjectId::DarkCoin};
constexpr std::array<int, 5> kRemovedCoins{ObjectId::FireCoin, ObjectId::WaterCoin, ObjectId::WindCoin,
                                           ObjectId::AllCoin, ObjectId::DarkCoin};

// The new object lies as the old one did, turned to suit its own shape.
Quat Turned(Quat rotation, int changeObjID) {
    if (changeObjID == ObjectId::DarkSkillCoin || changeObjID == ObjectId::SkillCoin) {
        // Multiplied on the right, so the turn is about the object's own axes, whichever way the
        // old coin lay.
        return rotation * Euler(0, 180, -90);
    }
    if (changeObjID == ObjectId::DeadCoin) return rotation * Euler(90, 0, 0);
    return rotation;
}

}  // namespace

void CoinChengeSkillObj::OnCreate() {
    Explode();
    Object().DestroyAfter(settings_.destroyTime);
}

bool CoinChengeSkillObj::Qualifies(int objectId) const {
    // destroyFlg is tested first, so the removing form ignores targetObjID.
    if (settings_.destroyFlg) return std::ranges::find(kRemovedCoins, objectId) != kRemovedCoins.end();
    if (settings_.targetObjID != kElementCoins) return objectId == settings_.targetObjID;
    return std::ranges::find(kChangedCoins, objectId) != kChangedCoins.end();
}

void CoinChengeSkillObj::Explode() {
    SettingManerger& hub = Hub();
    std::vector<GameObject*> found =
        Physics::OverlapSphere(Object().WorldPosition(), settings_.radius, FieldLayer::kObjects);
    // The cap counts whatever the search found, before the coins are picked out: of 300 objects,
    // 44 are not looked at.
    if (found.size() > kMaxFound) found.resize(kMaxFound);
    for (GameObject* object : found) {
        auto* effect = object->Get<CoinEffect>();
        if (!effect || !effect->IsOnField() || !Qualifies(effect->coinValue)) continue;
        const auto* body = object->Get<RigidBody>();
        // The pose is read before removeCoin, because the effect and the new object need it
        // afterwards.
        const Vec3 position = body ? body->Position() : object->WorldPosition();
        const Quat rotation = body ? body->Rotation() : object->WorldRotation();
        if (settings_.destroyFlg) {
            if (hub.Pool) hub.Pool->InstangeObj8(position);
            effect->removeCoin();
            continue;
        }
        if (hub.Pool) hub.Pool->InstangeObj7(position);
        effect->removeCoin();
        hub.coinManager->Place(settings_.changeObjID, position, Turned(rotation, settings_.changeObjID));
    }
}

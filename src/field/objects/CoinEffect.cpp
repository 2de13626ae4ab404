/*
 * Keeps an object's record in step with its life on the field. Register and Restore fill the
 * record and hand it to the save manager, if there is one; AddCoinData refreshes the pose in it,
 * and removeCoin marks it as removed, which is what IsOnField checks.
 */
#include "field/objects/CoinEffect.h"

#include "field/FieldTags.h"
#include "field/look/ObjectLook.h"
#include "field/objects/SaveManager.h"
#include "field/pools/PooledCoin.h"
#include "home/sound/SoundController.h"
#include "platform/physics/RigidBody.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"

void CoinEffect::Register(int objectId) {
    SettingManerger& hub = Hub();
    coinValue = objectId;
    didLand = false;
    // Also wipes the removed mark, so that a pooled coin counts as on the field again.
    coinData = {};
    coinData.coinValue = objectId;
    coinData.objectName = Object().name;
    if (hub.saveManager) {
        coinData.id = hub.saveManager->NewId();
        hub.saveManager->addCoin(coinData);
    } else {
        ++GlobalParam::instanceCoinNum;
    }
    if (hub.CoinsPlayField && Object().Parent() != hub.CoinsPlayField) {
        // Read before the new parent is set and written back after, so the object does not jump.
        const Vec3 position = Object().WorldPosition();
        const Quat rotation = Object().WorldRotation();
        Object().SetParent(*hub.CoinsPlayField);
        Object().SetWorldPosition(position);
        Object().SetWorldRotation(rotation);
    }
}

void CoinEffect::Restore(const CoinData& saved) {
    coinData = saved;
    coinValue = saved.coinValue;
    // A restored object makes no landing sound as it settles.
    didLand = true;
    if (Hub().saveManager) Hub().saveManager->addCoin(coinData);
}

void CoinEffect::removeCoin() {
    // Keeps a second call from lowering the count again.
    if (!IsOnField()) return;
    coinData.coinValue = CoinData::kRemoved;
    --GlobalParam::instanceCoinNum;
    if (Hub().saveManager) Hub().saveManager->updateCoin(coinData);
    if (pooledCoin && Hub().coinPool) {
        Hub().coinPool->Return(*pooledCoin);
    } else {
        Object().Destroy();
    }
}

void CoinEffect::AddCoinData() {
    const GameObject* field = Object().Parent();
    const Vec3 world = rb ? rb->Position() : Object().WorldPosition();
    const Quat rotation = rb ? rb->Rotation() : Object().WorldRotation();
    // Relative to the parent: with an unturned, unscaled field at x = 2, an object at 2.5 is noted
    // as 0.5.
    const Vec3 local = field ? Vec3(glm::inverse(field->WorldMatrix()) * Vec4(world, 1)) : world;
    coinData.posX = local.x, coinData.posY = local.y, coinData.posZ = local.z;
    coinData.rotX = rotation.x, coinData.rotY = rotation.y, coinData.rotZ = rotation.z, coinData.rotW = rotation.w;
    if (Hub().saveManager) Hub().saveManager->addCoin(coinData);
}

void CoinEffect::OnCollisionEnter(GameObject& other) {
    if (didLand) return;
    SoundController* sound = Hub().soundController;
    if (other.tag == FieldTag::kBar || other.tag == FieldTag::kFloor) {
        // During standby the landing is silent but still counts.
        if (sound && GlobalParam::nowStep != STEP::GAMESTANDBY) sound->SoundPlay(Sfx::CoinLands);
        didLand = true;
    } else if (other.tag == FieldTag::kWall) {
        // A wall does not count as landing, so this can sound repeatedly.
        if (sound) sound->SoundPlay(Sfx::CoinHitsWall);
    }
}

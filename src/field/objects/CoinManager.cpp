/*
 * Chooses objects, places them at a drop point and throws them. Batches run as routines through
 * DropBatch and DropAt, which pause between drops, while an enemy's leavings are scheduled by
 * EnemyDeadAddObj as delayed calls to DropFromEnemy. Both check HasRoom for each object and pass
 * over those that find the field full.
 */
#include "field/objects/CoinManager.h"

#include "data/GameData.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/ObjectId.h"
#include "field/objects/CoinEffect.h"
#include "field/objects/FieldObject.h"
#include "field/objects/RandomDrop.h"
#include "field/objects/SaveManager.h"
#include "field/pools/PoolManerger.h"
#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"

namespace {

// The start velocities by drop point: the least and the most along each axis.
struct VelocityBox {
    Vec3 low, high;
};
// One row per DropPoint, in its order. Where low and high are equal the speed is fixed: the first
// row always gives x = -0.5.
constexpr std::array<VelocityBox, DropPoint::Count> kVelocities{{
    {{-0.5f, 0.5f, -1}, {-0.5f, 1.5f, 1}},
    {{-1, 1.5f, 0.3f}, {1, 2.5f, 0.8f}},
    {{-1, 1.5f, -1.5f}, {-1, 2.5f, -0.5f}},
    {{-2.5f, 1.5f, -1.5f}, {-0.5f, 2.5f, 1.5f}},
    {{-1, 1.5f, 0.5f}, {1, 2.5f, 1.5f}},     // the left side point
    {{-1, 1.5f, -1.5f}, {-1, 2.5f, -0.5f}},  // the right one
}};
// A beaten enemy throws its objects less far sideways than a treasure box.
constexpr float kEnemyDropSideSpeed = 0.854f;
constexpr float kTreasureBoxSideSpeed = 1.5f;
constexpr float kTumble = 2.5f;
constexpr float kHeightSpread = 0.5f;
constexpr float kBetweenDrops = 0.1f;
constexpr float kBetweenEnemyDrops = 0.15f;
constexpr int kTreasureChanceOutOf = 200;

Vec3 Draw(const VelocityBox& box) {
    return {Random::Range(box.low.x, box.high.x), Random::Range(box.low.y, box.high.y),
            Random::Range(box.low.z, box.high.z)};
}

// An object without a rigid body stays as placed.
void Throw(GameObject& object, Vec3 velocity) {
    auto* body = object.Get<RigidBody>();
    if (!body) return;
    body->SetVelocity(velocity);
    body->AddTorque(
        {Random::Range(-kTumble, kTumble), Random::Range(-kTumble, kTumble), Random::Range(-kTumble, kTumble)});
}

}  // namespace

bool CoinManager::HasRoom() {
    return GlobalParam::instanceCoinNum < GlobalParam::maxInstanceCoinNum;
}

// Anything but a coin uses `objID` as an index, so its template must have been filled in.
GameObject& CoinManager::Place(int objID, Vec3 position, Quat rotation) {
    if (FieldObject::IsCoin(objID)) return Hub().Pool->InstangeObj_Coin(position, rotation, objID);
    return allSpawnableCoinsItems[objID](position, rotation);
}

void CoinManager::OnStart() {
    if (Hub().saveManager) Hub().saveManager->loadSavedCoinData();
}

void CoinManager::InstanceObj(int objID, int objPos, int num) {
    StartRoutine(InstanceObj_Crutin(objID, objPos, num));
}

Routine CoinManager::InstanceObj_Crutin(int objID, int objPos, int num) {
    return DropBatch([objID] { return objID; }, objPos, num, kHeightSpread);
}

void CoinManager::RandomInstanceObj(int type, int objPos, int num) {
    switch (type) {
        case PlainCoins: StartRoutine(InstanceObj_Crutin(ObjectId::NormalCoin, objPos, num)); break;
        case MixedCoins: StartRoutine(DropBatch(MixedCoin, objPos, num, 0)); break;
        case DarkObjects: StartRoutine(DropBatch(DarkObject, objPos, num, 0)); break;
        default: break;
    }
}

// About half plain coins, a third element coins, and now and then an all-element coin, a jewel or a gem.
int CoinManager::MixedCoin() {
    // Of 100 values, 49 give plain coins, 35 element coins, 5 all-element coins, 5 jewels and 6
    // gems.
    const int r = Random::Range(0, 100);
    if (r > 50) return ObjectId::NormalCoin;
    if (r > 15) return Random::Range(ObjectId::FireCoin, ObjectId::AllCoin);
    if (r > 10) return ObjectId::AllCoin;
    if (r > 5) return ObjectId::MidJewel;
    return ObjectId::Gem;
}

int CoinManager::DarkObject() {
    return Random::Range(ObjectId::ParalysisPotion, ObjectId::SpikeBall + 1);
}

// The chooser is taken by value because the routine outlives the call that started it.
Routine CoinManager::DropBatch(std::function<int()> chooseObject, int objPos, int num, float heightSpread) {
    bool nextFromRight = true;
    for (int i = 0; i < num; ++i) {
        // Skips the wait too, so while the field is full the loop runs on without pausing.
        if (!HasRoom()) continue;
        int point = objPos;
        bool thrown = objPos >= DropPoint::Middle && objPos <= DropPoint::Enemy;
        if (objPos == DropPoint::Sides) {
            // Sides doubles as the left point. Three objects fall right, left, right.
            point = nextFromRight ? DropPoint::RightSide : DropPoint::Sides;
            nextFromRight = !nextFromRight;
            thrown = true;
        }
        DropAt(chooseObject, point, thrown, heightSpread);
        co_await WaitSeconds(kBetweenDrops);
    }
}

int CoinManager::DropAt(const std::function<int()>& chooseObject, int point, bool thrown, float heightSpread) {
    // The table is read without a range check, so `thrown` may be true only for a valid point; the
    // position below falls back to the enemy's.
    const Vec3 velocity = thrown ? Draw(kVelocities[point]) : Vec3(0);
    Vec3 position = objectDropPos[point >= 0 && point < DropPoint::Count ? point : DropPoint::Enemy];
    if (heightSpread > 0) position.y += Random::Range(-heightSpread, heightSpread);
    const int objectId = chooseObject();
    // Even at zero velocity this matters: it stops a reused coin's old motion and adds the tumble.
    Throw(Place(objectId, position, kNoRotation), velocity);
    return objectId;
}

void CoinManager::EnemyDeadAddObj(int num, int objectID) {
    if (objectID != ObjectId::NormalCoin) return;
    int k = 0;
    for (int i = 0; i < num; ++i) {
        if (!HasRoom()) continue;
        const int chance = GlobalParam::leaderSkillParam[LeaderSkillType::TreasureDrop];
        // A parameter of 10 gives 10 in 200, or 5%; 0 turns the boxes off.
        const bool box = chance >= 1 && Random::Range(0, kTreasureChanceOutOf) < chance;
        if (box) {
            Invoke("InstanceTorejyarBox_0", kBetweenEnemyDrops * k,
                   [this] { DropFromEnemy(ObjectId::TreasureBox, kTreasureBoxSideSpeed); });
        } else {
            // The object is picked when the delayed call runs, not now.
            Invoke("InstanceObj", kBetweenEnemyDrops * k,
                   [this] { DropFromEnemy(RandomDrop::Pick(), kEnemyDropSideSpeed); });
        }
        // Counts only scheduled objects, so the delays run 0, 0.15, 0.3 without gaps for skipped
        // ones.
        ++k;
    }
}

void CoinManager::DropFromEnemy(int objID, float sideSpeed) {
    GameObject& object = allSpawnableCoinsItems[objID](objectDropPos[DropPoint::Enemy], kNoRotation);
    // Only the sideways range varies; at 1.5 this equals the fourth row of kVelocities.
    const VelocityBox box{{-2.5f, 1.5f, -sideSpeed}, {-0.5f, 2.5f, sideSpeed}};
    Throw(object, Draw(box));
}

/*
 * Drops a batch of objects over time as a routine. StartObjInstance stores the batch and picks one
 * of three routines, which differ only in how they choose an object and in the height spread they
 * pass to DropBatch. The routines read the stored fields as they run, so a spawner serves one
 * batch and is then destroyed.
 */
#include "field/spawner/ObjInstance_XX.h"

#include "field/objects/CoinManager.h"
#include "field/objects/DropPoint.h"
#include "platform/core/Log.h"
#include "state/hub/CallSinglton.h"

namespace {

constexpr float kBetweenDrops = 0.1f;
// Only the fixed object falls from a height that varies.
constexpr float kHeightSpread = 0.5f;

}  // namespace

void ObjInstance_XX::StartObjInstance(int objID, int objPos, int num) {
    tmpObjID = objID;
    tmpObjPos = objPos;
    tmpNum = num;
    switch (randamInstance) {
        case FixedObject: StartRoutine("InstanceObj", InstanceObj()); break;
        case DarkObjects: StartRoutine("RandomDarkObjInstanceObj", RandomDarkObjInstanceObj()); break;
        case Coins: StartRoutine("RandomCoinInstanceObj", RandomCoinInstanceObj()); break;
        default: break;
    }
    Log::Info("{} + {} + {}  ---------------- ", objID, objPos, num);
}

// DropBatch takes the chooser by value, so it stays alive in the routine after this function has
// returned.
Routine ObjInstance_XX::InstanceObj() {
    return DropBatch([this] { return tmpObjID; }, kHeightSpread);
}

Routine ObjInstance_XX::RandomCoinInstanceObj() {
    return DropBatch([this] { return tmpObjID = CoinManager::MixedCoin(); }, 0);
}

Routine ObjInstance_XX::RandomDarkObjInstanceObj() {
    return DropBatch([this] { return tmpObjID = CoinManager::DarkObject(); }, 0);
}

// From the sides the batch takes turns, the right side first, and remembers the one in use.
Routine ObjInstance_XX::DropBatch(std::function<int()> chooseObject, float heightSpread) {
    // Read once before the loop, because the loop overwrites tmpObjPos with the side in use.
    const bool sides = tmpObjPos == DropPoint::Sides;
    bool nextFromRight = true;
    for (int i = 0; i < tmpNum; ++i) {
        // Looked up for every drop, since the field may go away during a wait.
        CoinManager* field = Hub().coinManager;
        if (!field) {
            Log::Warning("a spawner has no field to drop onto");
            break;
        }
        // A drop without room is lost, not postponed, and costs no wait. If room runs out after 4
        // of 10 and stays out, the other 6 are skipped at once.
        if (!CoinManager::HasRoom()) continue;
        bool thrown = tmpObjPos >= DropPoint::Middle && tmpObjPos <= DropPoint::Enemy;
        if (sides) {
            tmpObjPos = nextFromRight ? DropPoint::RightSide : DropPoint::Sides;
            nextFromRight = !nextFromRight;
            thrown = true;
        }
        field->DropAt(chooseObject, tmpObjPos, thrown, heightSpread);
        co_await WaitSeconds(kBetweenDrops);
    }
    Object().Destroy();
}

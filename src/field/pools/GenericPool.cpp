/*
 * Lends out the effect that has been idle longest, makes one if there is none, and runs Init last,
 * when the effect is in its place.
 */
#include "field/pools/GenericPool.h"

#include "field/pools/PoolableObject.h"

PoolableObject* GenericPool::Place(Vec3 position) {
    PoolableObject* effect = nullptr;
    // A handle may have lost its effect while it was queued; such entries are dropped until a live
    // one turns up.
    while (!idle_.empty() && !effect) {
        effect = idle_.front();
        idle_.pop_front();
    }
    if (effect) {
        effect->Object().position = position;
        effect->SetActive(true);
    } else {
        if (!PooledObject) return nullptr;
        effect = &PooledObject();
        effect->Pool = this;
        effect->Object().position = position;
    }
    effect->Init();
    return effect;
}

void GenericPool::Return(PoolableObject& effect) {
    effect.SetActive(false);
    idle_.push_back(effect);
}

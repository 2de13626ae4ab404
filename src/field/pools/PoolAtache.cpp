/*
 * Starts the countdown to the effect's return and replays its tween at every placing.
 */
#include "field/pools/PoolAtache.h"

#include "platform/tween/Tween.h"

void PoolAtache::Init() {
    if (dellTime != 0) Invoke("CallReturn", dellTime, [this] { ReturnToPool(); });
    if (tw) tw->Restart();
}

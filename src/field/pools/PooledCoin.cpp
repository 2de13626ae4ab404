#include "field/pools/PooledCoin.h"

#include "platform/physics/RigidBody.h"
#include "platform/render/world/Trail.h"

void PooledCoin::OnSpawn() {
    rb->SetEnabled(true);
    rb->SetVelocity(Vec3(0));
}

// Hiding the object takes the body out of the world and clears its trail; it comes back at rest.
void PooledCoin::OnDespawn() {
    rb->SetVelocity(Vec3(0));
    rb->SetEnabled(false);
}

#pragma once

#include "field/pools/ObjectPool.h"

class RigidBody;

// A coin body that the pool lends out: it is in play from the pool's Get until CoinEffect::removeCoin returns it.
class PooledCoin : public Component, public IPoolable {
public:
    Handle<RigidBody> rb;

    void OnSpawn() override;
    void OnDespawn() override;
};

// The pool of coin bodies, for normal and element coins.
class CoinPool : public ObjectPool<PooledCoin> {};

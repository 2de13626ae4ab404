#pragma once

#include "field/pools/GenericPool.h"
#include "platform/scene/Behaviour.h"

// An effect that is used again and again.
class PoolableObject : public Behaviour {
public:
    Handle<GenericPool> Pool;

    // Each time it is placed.
    virtual void Init() = 0;
    void ReturnToPool() { Pool->Return(*this); }
};

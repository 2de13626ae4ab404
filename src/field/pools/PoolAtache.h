#pragma once

#include "field/pools/PoolableObject.h"

class Tween;

// A pooled effect that goes back by itself.
class PoolAtache : public PoolableObject {
public:
    explicit PoolAtache(float seconds) : dellTime(seconds) {}

    float dellTime;    // 0 for never.
    Handle<Tween> tw;  // A kept tween to replay each time, if any.

    void Init() override;
};

#pragma once

#include "platform/scene/Behaviour.h"

// A tornado that a skill puts on the shelf: it pulls the objects about it toward its axis and lifts them, destroys
// every harmful one it catches, may travel, and dies down after a few seconds.
class CoinAttractor : public Behaviour {
public:
    enum Travel : int { AlongMinusX = 0, AlongPlusZ = 1, Standing = 2 };

    struct Settings {
        float radius = 4;
        float inwardForce = 20;  // at the edge of the reach
        float upwardForce = 15;
        float safeZoneRadius = 0.3f;
        float horizontalDamping = 0.9f;
        float moveSpeed = 2;
        float lifeTime = 3;
        int MoveType = Standing;
    };

    explicit CoinAttractor(const Settings& settings) : settings_(settings) {}

    void OnPhysicsStep() override;

private:
    void OnCreate() override;
    void StopTornado();

    Settings settings_;
    bool isActive = true;
};

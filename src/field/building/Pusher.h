#pragma once

#include "platform/scene/Behaviour.h"

class RigidBody;

// Moves the bar back and forth in every physics step, so that it shoves the coins toward the front edge. Skills make
// it faster or reach further, an enemy's skill can stop it, and once the run is won it sweeps the shelf clean.
class Pusher : public Behaviour {
public:
    static constexpr float kMoveSpeed = 0.85f;
    static constexpr float kTimeLimit = 10;

    // The bar's body, and the far end of its stroke.
    Pusher(RigidBody& body, float destinationX);

    bool paused = false;

    void OnPhysicsStep() override;

    float Reach() const { return currentAddDistance; }

private:
    void OnStart() override;

    Handle<RigidBody> rb;
    float destinationX_;
    Vec3 originalPosition{0};
    float timeTracker = 0;
    float currentAddDistance = 0;
};

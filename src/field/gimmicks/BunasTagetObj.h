#pragma once

#include "platform/scene/Behaviour.h"

class RigidBody;

// The bonus target: it floats over the shelf for a while, and bursts into treasure when a coin hits it.
class BunasTagetObj : public Behaviour {
public:
    // Where shots can reach it: the ranges of its x and y.
    static constexpr float kPlaceX[2] = {-1.1f, -0.3f};
    static constexpr float kPlaceY[2] = {1.2f, 1.6f};
    static BunasTagetObj& Create(Vec3 position);

    void OnUpdate() override;
    void OnCollisionEnter(GameObject& other) override;

private:
    void OnCreate() override;
    Routine Dead();
    void DestroyObj();

    Handle<RigidBody> rb;
    Handle<GameObject> look_;
    Vec3 originalPos{0};
    float moveSpeed = 0;  // How far it sways, and to which side first.
    float timeTracker = 0;
    bool deadFlg = false;
    Vec3 hitVec{0};
};

#pragma once

#include "platform/scene/Behaviour.h"

class MeshRenderer;

// The bomb: it lies on the shelf, blinks red once its fuse is nearly spent, and then blows away all around it. Its
// fuse is counted in shots on the shot clock, which stands still during a limit break.
class BomScript : public Behaviour {
public:
    static constexpr int kFuseShots = 6;
    static constexpr float kRadius = 0.5f;
    static constexpr float kFlashSpeed = 8;

    void OnUpdate() override;

private:
    void OnCreate() override;
    void Explode();

    int bomCount = 0;  // The shot clock's value at which the fuse is spent.
    bool bomFgl = false;
    bool blinking_ = false;
    Handle<MeshRenderer> bombRenderer;
};

#pragma once

#include "platform/scene/Behaviour.h"

// Drifts towards a point and starts over from where it began, as clouds cross a sky.
class CloudMover : public Behaviour {
public:
    float speed = 1;
    Vec3 startPos{0};
    Vec3 endPos{0};

    void OnCreate() override { startPos = Object().position; }
    void OnUpdate() override;
};

// Turns about an axis through the middle of its body, in degrees a second.
class Spinner : public Behaviour {
public:
    float rotationSpeed = 1;
    Vec3 spinDirection{0, 1, 0};
    Vec3 centre{0};  // of its collider, within the object

    void OnUpdate() override;
};

// Goes after a while.
class HideAfter : public Behaviour {
public:
    float hideAfterTime = 1.5f;
    void OnCreate() override;
};

// Plays its way out first: sets its pictures' "hide", then goes as long again later.
class RemoveAfter : public Behaviour {
public:
    float removeAfterTime = 1.5f;
    void OnStart() override;

private:
    Routine Remove();
};

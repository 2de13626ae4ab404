#pragma once

#include "platform/scene/Behaviour.h"

class RigidBody;
class Tween;

// One of the side gear's rollers: it comes in onto the shelf, swings to and fro along its axis while turning, and
// goes back again. Each move ends the one before.
class OscillatePosition : public Behaviour {
public:
    explicit OscillatePosition(RigidBody& body) : rb(body) {}

    Vec3 moveAxis{0, 1, 0};
    float moveDistance = 2;
    float duration = 2;
    bool useRandomDelay = false;
    float maxRandomDelay = 1;
    Vec3 movePos{0};        // where it comes in to
    Vec3 rerunPosition{0};  // where it goes back to
    float Ypos = -1;        // the height of its swing, when not -1

    void DoMove();
    void ReturnMove();

    void OnUpdate() override;

private:
    void OnStart() override;
    void MoveTo(Vec3 target, bool thenSwing);
    void StartRotation();
    void StopRotation();

    Handle<RigidBody> rb;
    Vec3 startPosition{0};
    float timeElapsed = 0;
    float randomDelay = 0;
    bool isReversing = false;
    bool stopFlg = true;
    Handle<Tween> move_;
    Handle<Tween> rotateTween;
};

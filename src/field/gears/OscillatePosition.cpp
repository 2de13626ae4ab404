/*
 * Moves an object in, swings it and takes it back. DoMove and ReturnMove both go through MoveTo,
 * which tweens the position while stopFlg holds OnUpdate off. After DoMove's tween the swing and
 * an endless rotation start; after ReturnMove's the object rests.
 */
#include "field/gears/OscillatePosition.h"

#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float kMoveSeconds = 1;
constexpr float kTurnSeconds = 1.5f;
constexpr float kLeastAxis = 0.00001f;

float EaseInOutCubic(float u) {
    return u < 0.5f ? 4 * u * u * u : 1 - (2 - 2 * u) * (2 - 2 * u) * (2 - 2 * u) / 2;
}

}  // namespace

void OscillatePosition::OnStart() {
    startPosition = movePos;
    if (Ypos != -1) startPosition.y = Ypos;
    if (useRandomDelay) randomDelay = Random::Range(0.f, maxRandomDelay);
}

void OscillatePosition::OnUpdate() {
    if (stopFlg) return;
    timeElapsed += Time::Delta();
    // A rest before the first leg only: later legs start with timeElapsed at randomDelay.
    if (timeElapsed < randomDelay) return;
    const float leg = duration / 2;
    const float u = std::clamp((timeElapsed - randomDelay) / leg, 0.f, 1.f);
    const float e = EaseInOutCubic(u);
    const Vec3 axis = glm::length(moveAxis) > kLeastAxis ? glm::normalize(moveAxis) : Vec3(0);
    // With moveDistance 0.9 and a leg of 1 second, 0.25 seconds give e = 4 * 0.25^3 = 0.0625, an
    // offset of about 0.056.
    Object().position = startPosition + axis * moveDistance * (isReversing ? 1 - e : e);
    if (timeElapsed >= leg + randomDelay) {
        timeElapsed = randomDelay;
        isReversing = !isReversing;
    }
}

void OscillatePosition::DoMove() {
    MoveTo(movePos, true);
}

void OscillatePosition::ReturnMove() {
    MoveTo(rerunPosition, false);
}

void OscillatePosition::MoveTo(Vec3 target, bool thenSwing) {
    stopFlg = true;
    StopRotation();
    // Two tweens must not drive the position at once. The new one starts from wherever the object
    // is, even in mid-swing.
    if (move_) move_->Kill();
    const Vec3 from = Object().position;
    move_ = Tween::On(Object()).Move(from, target, kMoveSeconds).OnComplete([this, thenSwing] {
        if (thenSwing) {
            // The swing is measured from where the tween ended, so it begins without a jump.
            startPosition = Object().position;
            isReversing = false;
            timeElapsed = 0;
            StartRotation();
            stopFlg = false;
        } else {
            timeElapsed = 0;
            StopRotation();
        }
    });
}

void OscillatePosition::StartRotation() {
    StopRotation();
    rotateTween = Tween::On(Object())
                      .Value(0, 360, kTurnSeconds, Ease::Linear,
                             [this](double angle) { Object().rotation = Euler(0, static_cast<float>(angle), 0); })
                      .Loops(Tween::kForever);
}

void OscillatePosition::StopRotation() {
    if (rotateTween) rotateTween->Kill();
}

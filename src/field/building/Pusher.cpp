#include "field/building/Pusher.h"

#include <cmath>

#include "data/ids/LeaderSkillType.h"
#include "data/ids/SkillType.h"
#include "platform/physics/RigidBody.h"
#include "state/GlobalParam.h"

namespace {

using GP = GlobalParam;

// How far the reach closes on what the skills ask of it, each step.
constexpr float kReachEasing = 0.1f;
// Back within this much of its near end, the bar may wind its clock back.
constexpr float kNearEnd = 0.02f;
// Once the run is won: a stroke 2.5 longer, at half a step less speed, to sweep the shelf.
constexpr int kClearingReach = 250;
constexpr int kClearingSpeed = -50;

// 0 to 1 and back over every 2 of t.
float PingPong(float t) {
    const float r = std::clamp(t - 2 * std::floor(t / 2), 0.f, 2.f);
    return std::clamp(1 - std::abs(r - 1), 0.f, 1.f);
}

}  // namespace

Pusher::Pusher(RigidBody& body, float destinationX) : rb(body), destinationX_(destinationX) {}

void Pusher::OnStart() {
    originalPosition = Object().WorldPosition();
}

void Pusher::OnPhysicsStep() {
    if (paused) return;
    auto& dsp = GP::DoSkillParam;
    if (dsp[SkillType::StopPusher][GP::kEnemySide] != 0 && GP::nowStep != STEP::GAMECLEAR) return;
    const float target =
        static_cast<float>(dsp[SkillType::PusherReach][GP::kPartySide] + dsp[SkillType::PusherReach][GP::kEnemySide]) /
        100;
    currentAddDistance += (target - currentAddDistance) * kReachEasing;
    const Vec3 farEnd{destinationX_ - currentAddDistance, originalPosition.y, originalPosition.z};
    const float p = PingPong(kMoveSpeed * timeTracker);
    rb->MovePosition(originalPosition + p * (farEnd - originalPosition));

    constexpr float dt = Time::kPhysicsStep;
    timeTracker += dt + dt * static_cast<float>(dsp[SkillType::PusherSpeed][GP::kPartySide]) / 100 +
                   dt * static_cast<float>(GP::leaderSkillParam[LeaderSkillType::PusherSpeed]) / 100;
    if (rb->Position().x > originalPosition.x - kNearEnd) {
        if (timeTracker > kTimeLimit) timeTracker = 0;
        if (GP::nowStep == STEP::GAMECLEAR) {
            dsp[SkillType::PusherReach][GP::kPartySide] = kClearingReach;
            GP::leaderSkillParam[LeaderSkillType::PusherSpeed] = kClearingSpeed;
        }
    }
}

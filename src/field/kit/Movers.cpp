/*
 * Moves, spins or removes the object that each behaviour sits on, either frame by frame with
 * Time::Delta() or after a set wait.
 */
#include "field/kit/Movers.h"

#include "field/kit/KitParts.h"
#include "platform/scene/Time.h"

namespace {
constexpr float kArrived = 0.00001f;
}

void CloudMover::OnUpdate() {
    Vec3& position = Object().position;
    const Vec3 left = endPos - position;
    const float step = speed * Time::Delta();
    const float distance = glm::length(left);
    // For speeds from zero up, the last step lands on endPos instead of overshooting, and a
    // distance of zero never reaches the division.
    position = distance <= step ? endPos : position + left / distance * step;
    if (glm::length(endPos - position) < kArrived) position = startPos;
}

void Spinner::OnUpdate() {
    if (glm::length(spinDirection) == 0) return;
    GameObject& object = Object();
    const Quat turn = glm::angleAxis(glm::radians(rotationSpeed * Time::Delta()), glm::normalize(spinDirection));
    // The pivot is taken with the old rotation and the position solved with the new one, so the
    // centre stays put while the object turns about it.
    const Vec3 pivot = object.position + object.rotation * centre;
    object.rotation = turn * object.rotation;
    object.position = pivot - object.rotation * centre;
}

void HideAfter::OnCreate() {
    Object().DestroyAfter(hideAfterTime);
}

void RemoveAfter::OnStart() {
    StartRoutine(Remove());
}

Routine RemoveAfter::Remove() {
    co_await WaitSeconds(removeAfterTime);
    if (auto* animator = Object().Get<Animator>()) animator->SetBool("hide", true);
    co_await WaitSeconds(removeAfterTime);
    Object().Destroy();
}

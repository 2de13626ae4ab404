/*
 * Derives the time scale from two pieces of state, the set of holds and an optional other pace.
 * Apply alone sets the scale, so a change to either has to be followed by it.
 */
#include "state/TimeHold.h"

#include <optional>
#include <set>

#include "platform/scene/Time.h"
#include "state/GlobalParam.h"

namespace TimeHold {
namespace {

std::set<Reason> holds;
std::optional<float> otherPace;

void Apply() {
    // A hold wins over a pace: after Take(Pause) and RunAt(0.5) the scale is 0, and Release(Pause)
    // makes it 0.5.
    Time::SetScale(IsHeld() ? 0 : otherPace.value_or(GlobalParam::gameSpeed));
}

}  // namespace

void Take(Reason reason) {
    holds.insert(reason);
    Apply();
}

void Release(Reason reason) {
    if (holds.erase(reason) > 0) Apply();
}

bool IsHeld() {
    return !holds.empty();
}

void RunAtGameSpeed() {
    otherPace.reset();
    Apply();
}

void RunAt(float scale) {
    otherPace = scale;
    Apply();
}

void FollowGameSpeed() {
    Apply();
}

bool IsAtGameSpeed() {
    return Time::Scale() == GlobalParam::gameSpeed;
}

void Reset() {
    holds.clear();
    RunAtGameSpeed();
}

}  // namespace TimeHold

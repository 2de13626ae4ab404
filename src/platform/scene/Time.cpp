/*
 * Keeps scaled and real time side by side and turns scaled time into fixed physics steps. Advance
 * adds a frame's time to the backlog, and TakePhysicsStep is then called until it returns false.
 */
#include "platform/scene/Time.h"

#include <algorithm>

namespace Time {
namespace {

struct Clocks {
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    double physicsBacklog = 0;
    long frame = 0;
    int frameRate = 30;
};
Clocks clocks;

}  // namespace

float Scale() {
    return clocks.scale;
}
void SetScale(float newScale) {
    clocks.scale = std::max(newScale, 0.f);
}
float Delta() {
    return clocks.delta;
}
float RealDelta() {
    return clocks.realDelta;
}
double Now() {
    return clocks.now;
}
double RealNow() {
    return clocks.realNow;
}
long Frame() {
    return clocks.frame;
}
float PhysicsBlend() {
    // The cap matters when steps are left untaken, as at scale 0 with a large backlog.
    return std::min(static_cast<float>(clocks.physicsBacklog / kPhysicsStep), 1.f);
}
int FrameRate() {
    return clocks.frameRate;
}
void SetFrameRate(int framesPerSecond) {
    clocks.frameRate = std::max(framesPerSecond, 1);
}

void Advance(float realSeconds) {
    ++clocks.frame;
    clocks.realDelta = realSeconds;
    clocks.delta = realSeconds * clocks.scale;
    clocks.realNow += clocks.realDelta;
    clocks.now += clocks.delta;
    clocks.physicsBacklog += clocks.delta;
}

bool TakePhysicsStep() {
    if (clocks.scale == 0 || clocks.physicsBacklog < kPhysicsStep) return false;
    // From an empty backlog, a frame of 0.05 s at scale 1 gives two steps and leaves about 0.01, a
    // blend of one half.
    clocks.physicsBacklog -= kPhysicsStep;
    return true;
}

void Reset() {
    clocks = {};
}

}  // namespace Time

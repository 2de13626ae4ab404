#include "platform/scene/Time.h"

#include <algorithm>

namespace Time {
namespace {

float scale = 1;
float delta = 0;
float realDelta = 0;
double now = 0;
double realNow = 0;
double physicsBacklog = 0;
long frame = 0;
int frameRate = 30;

}  // namespace

float Scale() {
    return scale;
}
void SetScale(float newScale) {
    scale = std::max(newScale, 0.f);
}
float Delta() {
    return delta;
}
float RealDelta() {
    return realDelta;
}
double Now() {
    return now;
}
double RealNow() {
    return realNow;
}
long Frame() {
    return frame;
}
float PhysicsBlend() {
    return std::min(static_cast<float>(physicsBacklog / kPhysicsStep), 1.f);
}
int FrameRate() {
    return frameRate;
}
void SetFrameRate(int framesPerSecond) {
    frameRate = std::max(framesPerSecond, 1);
}

void Advance(float realSeconds) {
    ++frame;
    realDelta = realSeconds;
    delta = realSeconds * scale;
    realNow += realDelta;
    now += delta;
    physicsBacklog += delta;
}

bool TakePhysicsStep() {
    if (scale == 0 || physicsBacklog < kPhysicsStep) return false;
    physicsBacklog -= kPhysicsStep;
    return true;
}

}  // namespace Time

#pragma once

// The game's clocks. Scaled time is real time multiplied by one global scale, which outlives scenes.
namespace Time {

inline constexpr float kPhysicsStep = 0.02f;

// At scale 0 physics, delayed calls and scaled waits stand; updates, input and unscaled tweens go on.
float Scale();
void SetScale(float scale);

// The length of this frame, and the seconds since the start.
float Delta();
float RealDelta();
double Now();
double RealNow();
long Frame();

// How far this frame lies between the last physics step and the next, 0 to 1.
float PhysicsBlend();

int FrameRate();
void SetFrameRate(int framesPerSecond);

// For the frame loop: begins a frame, then hands out the physics steps that have become due.
void Advance(float realSeconds);
bool TakePhysicsStep();

// Every clock and setting as the program starts, for a process that plays one game after another.
void Reset();

}  // namespace Time

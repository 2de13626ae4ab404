#pragma once

// One frame of the game. The window and the playtest tool differ only in who keeps the clock.
namespace FrameLoop {

// Everything but drawing, ending with the save's commit.
void Step(float realSeconds);

// Needs an open Display. Writes the screenshots that have been asked for; false when one could not be written.
bool Draw();

// Lets the behaviours store what they must, and commits it.
void Suspend();

// Suspends, destroys the scene and closes the save.
void Shutdown();

}  // namespace FrameLoop

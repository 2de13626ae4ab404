#pragma once

// Plays in the open Display, at the game's frame rate and sleeping between frames, until the App quits.
void RunInRealTime();

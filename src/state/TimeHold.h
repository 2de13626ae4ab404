#pragma once

// Who may stop the battle's clock, and how fast it runs when nobody does. Holds can overlap and end in any order:
// time runs again when the last has ended. Nothing else in the battle sets the time scale.
namespace TimeHold {

enum class Reason { Pause, Guide, CutIn, Break, Burst };

// Taking a hold twice, or releasing one that is not taken, changes nothing.
void Take(Reason reason);
void Release(Reason reason);
bool IsHeld();

// The pace once nothing holds time: GlobalParam::gameSpeed, or another one, as in slow motion and after the run.
void RunAtGameSpeed();
void RunAt(float scale);
// GlobalParam::gameSpeed has changed: time runs at it unless held or at another pace, which keep their own.
void FollowGameSpeed();
// Neither held nor at another pace: the player may pause, use a skill or start the burst.
bool IsAtGameSpeed();

// For the start of a battle: no holds, and the game speed.
void Reset();

}  // namespace TimeHold

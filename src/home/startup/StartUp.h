#pragma once

// The decisions on the way into the home screen, all read from the save.
namespace StartUp {

// Takes back what the veterans earned in the demonstration battle.
void UndoDemoEarnings();

// Restores which kind of run was interrupted; false when none was.
bool RestoreRunKind();

// The first of the guide's talks that is due, or kNone.
int DueGuide();

}  // namespace StartUp

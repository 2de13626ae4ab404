#pragma once

// The running program, as the game sees it.
namespace App {

// Started with --debug: the developer's panel and the unfinished corners have buttons.
bool IsDebug();
void SetDebug(bool debug);

// The program ends after this frame.
void Quit();
bool IsQuitting();

// Running and not debugging, as the program starts, for a process that plays one game after another.
void Reset();

}  // namespace App

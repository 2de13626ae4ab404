/*
 * Holds the program's two switches in one struct, so that Reset puts both back by assigning a
 * fresh one.
 */
#include "platform/app/App.h"

namespace App {
namespace {
struct State {
    bool debugging = false;
    bool quitting = false;
};
State state;
}  // namespace

bool IsDebug() {
    return state.debugging;
}
void SetDebug(bool debug) {
    state.debugging = debug;
}
void Quit() {
    state.quitting = true;
}
bool IsQuitting() {
    return state.quitting;
}
void Reset() {
    state = {};
}

}  // namespace App

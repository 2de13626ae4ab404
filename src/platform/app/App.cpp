#include "platform/app/App.h"

namespace App {
namespace {
bool debugging = false;
bool quitting = false;
}  // namespace

bool IsDebug() {
    return debugging;
}
void SetDebug(bool debug) {
    debugging = debug;
}
void Quit() {
    quitting = true;
}
bool IsQuitting() {
    return quitting;
}

}  // namespace App

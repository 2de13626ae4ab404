#pragma once

#include "state/GlobalParam.h"

// The home screen's two locks by name: a main window is open; something runs on top of one.
inline bool& MainWindowLock() {
    return GlobalParam::windowOpenFlg[GlobalParam::kMainWindow];
}
inline bool& SubWindowLock() {
    return GlobalParam::windowOpenFlg[GlobalParam::kSubWindow];
}

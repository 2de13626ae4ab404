#pragma once

#include "platform/scene/Behaviour.h"

// The list of units. There are two: the normal one and the arena's.
class UnitListWindow : public Behaviour {
public:
    enum Mode : int { kParty = 0, kBrowse = 1, kSkillLink = 4, kSelectRecruit = 6 };

    // 0 shows every unit, the others one element each.
    int tabNum = 0;

    void OpenWindow(int /*mode*/) {}
    void ReOpenWindow() {}
};

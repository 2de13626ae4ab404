#pragma once

#include <functional>

#include "platform/scene/Behaviour.h"

// The shady dealer behind the tavern: a counter where nothing is for sale yet.
class SideShop : public Behaviour {
public:
    static SideShop& Build(GameObject& canvas);

    void OpenWindow(int tabType);

private:
    GameObject* characterObject = nullptr;
};

#pragma once

#include <array>

#include "platform/scene/Behaviour.h"

// The blacksmith's shop.
class BlackSmithWindow : public Behaviour {
public:
    static constexpr int needGatyapoint = 100;  // Magic stones for one accessory.

    // The blacksmith and her counter, which make way while the guide talks.
    std::array<Handle<GameObject>, 2> hideObj;

    void OpenWindow() {}
    void ShowHaveGatyaPointWindow() {}
    void CheckKajiyaBage() {}
    // Pays for one more accessory and reveals it.
    void GetOrbButton() {}
    void CloseGetOrbWindow() {}
};

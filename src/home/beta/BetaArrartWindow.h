#pragma once

#include "platform/scene/Behaviour.h"

// The notice of a test version: the game stands still until the player agrees. Declining ends the game, and a save
// that has seen nothing yet is begun anew at the next start.
class BetaArrartWindow : public Behaviour {
public:
    static BetaArrartWindow& Build(GameObject& canvas);

    void Show();
    void OKButton();
    void NGButton();
};

#pragma once

#include <array>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

class HomeControoler;

// The day's login bonus: what it brought, a button that doubles it once, and the way back to the town.
class LoginWindow : public Behaviour {
public:
    static LoginWindow& Build(GameObject& canvas, HomeControoler& home);

    void Show();
    // After the doubling.
    void ShowDoubled();

private:
    friend class LoginWindowLayout;

    // [1] the gems, [2] the treasury invitations.
    std::array<ui::Text*, 3> logionBunasText{};
    GameObject* showAdMuviewButton = nullptr;
    GameObject* gifts_ = nullptr;
};

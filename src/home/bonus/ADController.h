#pragma once

#include <array>

#include "platform/scene/Behaviour.h"

// The timed bonuses of the home screen: 200 gems every ten minutes once the third floor is cleared, a second login
// bonus from the login window, and the doubled gold of every run, which is for good and only shown. Each bonus had
// counts for a gift mission.
class ADController : public Behaviour {
public:
    enum Kind : int { kLoginDoubling, kGemBonus };

    // Those that offer the gem bonus, on the home screen and in the recruiting window; they show only while it is due.
    std::array<Handle<GameObject>, 2> adMovieButton;
    // The doubled gold, always in force.
    Handle<GameObject> expAdButton;

    // Grants the bonus at once; outside the home scene nothing.
    void ShowAdMoviewButton(int type);
    // Shows the gem bonus's buttons if it is due.
    void CheckAd();

    static bool GemBonusDue();

private:
    void OnStart() override;
    void GrantGemBonus();
    void GrantLoginDoubling();
};

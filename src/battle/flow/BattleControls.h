#pragma once

#include "battle/hud/HudLayout.h"
#include "theme/Forward.h"

class GameControoler;

// The controls of the HUD that belong to the run: pause and speed at the top, the shot clock of a challenge, and the
// two automatic modes at the bottom; with the sheet that darkens the screen on the way out.
class BattleControls {
public:
    BattleControls(GameControoler& controller, const HudLayout::Regions& hud);

    void ShowPause(bool shown);
    void ShowSpeed(bool doubled);
    // Hidden with a kNone count.
    void ShowShotClock(int shotsLeft);
    // The automatic buttons are offered once the guide has told of them; on, they are bright, off, greyed.
    void ShowAutoButtons(bool shown);
    void ShowAutoShot(bool on);
    void ShowAutoSkill(bool on);
    void FadeIn();
    void FadeOut();

private:
    GameObject* pause_ = nullptr;
    theme::Button* speed_ = nullptr;
    ui::Text* speedText_ = nullptr;
    GameObject* shotClock_ = nullptr;
    ui::Text* shotClockText_ = nullptr;
    theme::Button* autoShot_ = nullptr;
    theme::Button* autoSkill_ = nullptr;
    theme::FadeSheet* blackSeet_ = nullptr;
};

#pragma once

#include <functional>

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Forward.h"

// The enemy's break gauge under its HP bar, which blows empty, and the banner of the break itself.
class BreakGauge : public Behaviour {
public:
    static BreakGauge& Build(GameObject& enemyRegion, GameObject& banners);

    // Full goes to gold, empty to red; at or below the threshold the filling blinks.
    Color fullColor{1, 0.92f, 0.22f, 1};
    Color emptyColor{0.9f, 0.1f, 0.1f, 1};
    float blinkThreshold = 0.1f;
    float blinkDuration = 0.3f;

    // For a new enemy: no blinking is carried over. Hidden while the gauge is not yet open to the player.
    void ShowFor(float now, float max, bool open);
    void SetValue(float now, float max);
    void Hide();
    void UpdateColor(float normalized);

    // Stands in real time, while the game stands still, and then says so. The enemy shows that it is broken until
    // EndBreak.
    void PlayBreak(GameObject* enemy, std::function<void()> done);
    void EndBreak();

private:
    void StopBlink(bool complete);

    GameObject* bar_ = nullptr;
    ui::Slider* fill_ = nullptr;
    Handle<Tween> blinkTween_;
    GameObject* banners_ = nullptr;
    Handle<GameObject> breakParticle_;
};

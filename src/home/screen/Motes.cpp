/*
 * Adds 18 glowing images, each looping on a path, size and duration drawn once at random.
 */
#include "home/screen/Motes.h"

#include "platform/core/Random.h"
#include "theme/Theme.h"

void AddMotes(GameObject& parent) {
    constexpr int kCount = 18;
    for (int i = 0; i < kCount; ++i) {
        // Each spark gets the middle of its own eighteenth of the width, from about 0.03 to 0.97,
        // so they never bunch up at the start.
        const Vec2 anchor((i + 0.5f) / kCount, Random::Cosmetic(0.15f, 0.7f));
        const float side = Random::Cosmetic(26, 60);
        const float seconds = Random::Cosmetic(4, 9);
        ui::Image& mote = ui::AddImage(parent, Box::At(anchor, 0, 0, side, side), "Effect/Glow", theme::kGold);
        mote.additive = true;
        mote.Object().alpha = 0;
        // The sine over half a turn brings alpha from 0 to 1 and back, which hides the jump to the
        // start of the loop.
        Tween::On(mote)
            .Move(Vec3(0), {Random::Cosmetic(-90, 90), Random::Cosmetic(260, 480), 0}, seconds, Ease::Linear)
            .Value(0, kPi, seconds, Ease::Linear, [&mote](double phase) { mote.Object().alpha = std::sin(phase); })
            .Loops(Tween::kForever)
            .Unscaled();
    }
}

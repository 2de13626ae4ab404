/*
 * Starts the shared movements as tweens on unscaled time. Most begin at once on the object they
 * are given; EaseInWhenShown instead leaves its tween with a component that replays it at each
 * show. Sparkle animates children of its own.
 */
#include "theme/Motion.h"

#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace theme {
namespace {

class PlayWhenShown : public Component {
public:
    explicit PlayWhenShown(Tween& tween) : tween_(tween) {}

private:
    void OnShow() override {
        if (tween_) tween_->Restart();
    }

    // A handle, tested before each use, since the component does not own the tween.
    Handle<Tween> tween_;
};

}  // namespace

void EaseInWhenShown(GameObject& object) {
    // The same tween is restarted at every show, so it has to outlast its first run; hence Keep.
    object.Add<PlayWhenShown>(
        Tween::On(object).Scale(0.92f, 1, 0.2f, Ease::OutBack).Fade(0.2f, 1, 0.12f).Unscaled().Keep());
}

void Pop(GameObject& object) {
    Tween::On(object).Scale(1.3f, 1, 0.28f, Ease::OutBack).Unscaled();
}

void Pulse(GameObject& object, float swell) {
    // Swells from the scale the object has now, so set its resting scale before calling this.
    Tween::On(object).Scale(object.scale, object.scale * swell, 0.6f, Ease::InOutSine).Yoyo().Unscaled();
}

void Bob(GameObject& object, float height, float seconds) {
    Tween::On(object).MoveY(object.position.y, object.position.y + height, seconds, Ease::InOutSine).Yoyo().Unscaled();
}

void Revolve(GameObject& object, float secondsPerTurn) {
    Tween::On(object).Spin(0, -360, secondsPerTurn).Loops(Tween::kForever).Unscaled();
}

void Sparkle(GameObject& object, float reach, Color color) {
    constexpr int kStars = 14;
    for (int i = 0; i < kStars; ++i) {
        // Each star gets a random angle within its own fourteenth of the circle, so the burst
        // leaves no side empty: star 3 with a draw of 0.5 flies at 3.5 * 360 / 14 = 90 degrees.
        const float angle = (i + Random::Cosmetic(0, 1)) * 2 * kPi / kStars;
        const float side = Random::Cosmetic(44, 96);
        const float seconds = Random::Cosmetic(0.5f, 0.9f);
        ui::Image& image = ui::AddImage(object, Box::Center(0, 0, side, side), "Effect/Star", color);
        image.additive = true;
        GameObject& star = image;
        const Vec3 end = Vec3(std::cos(angle), std::sin(angle), 0) * reach * Random::Cosmetic(0.5f, 1);
        Tween::On(star)
            .Move(Vec3(0), end, seconds, Ease::OutCubic)
            .Scale(1, 0.2f, seconds, Ease::InQuad)
            .Spin(0, 120, seconds)
            .Fade(1, 0, seconds, Ease::InCubic)
            .Unscaled()
            .OnComplete([&star] { star.Destroy(); });
    }
}

}  // namespace theme

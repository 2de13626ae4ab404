/*
 * Fades one full-screen sheet in and out; Lift and Lower each kill the running tween first, so
 * that two fades never compete.
 */
#include "theme/FadeSheet.h"

#include "theme/Theme.h"

namespace theme {

FadeSheet& FadeSheet::Build() {
    GameObject& sheet =
        ui::AddPanel(ui::Canvas::Create("Fade", Layer::Fade), Box::Fill(), ui::PanelStyle::Flat(kNight));
    ui::BlockTaps(sheet);
    sheet.SetActive(false);
    return sheet.Add<FadeSheet>();
}

void FadeSheet::Lift(float seconds) {
    Tween::KillOn(Object());
    SetActive(true);
    Tween::On(Object()).Fade(1, 0, seconds, Ease::InQuad).Unscaled().OnComplete([this] { SetActive(false); });
}

void FadeSheet::Lower(float seconds) {
    Tween::KillOn(Object());
    // IsActive is read before the sheet is activated: one caught while lifting darkens from its
    // present alpha, a hidden one from 0.
    Tween::On(Object()).Fade(IsActive() ? Object().alpha : 0, 1, seconds, Ease::InOutSine).Unscaled();
    SetActive(true);
}

}  // namespace theme

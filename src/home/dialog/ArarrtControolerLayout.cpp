#include "home/dialog/ArarrtControoler.h"
#include "theme/Notices.h"
#include "theme/Theme.h"

ArarrtControoler& ArarrtControoler::Build() {
    auto& toast = ui::Canvas::Create("Toast", theme::Layer::Toast).Add<ArarrtControoler>();
    // It lets taps through: a refusal must not stand in the way of the next try.
    toast.flame =
        &ui::AddPanel(toast, theme::ToastBox(),
                      {.top = theme::kIndigo, .bottom = theme::kNight, .radius = 40, .border = 6, .shadow = 36});
    GameObject& window = *(toast.arrartWindow = &toast.flame->Object());
    window.name = "Alert";
    toast.text_ = &ui::AddText(window, Box::Fill(44, 20, 44, 20), {}, theme::kBody.Sized(48));
    toast.tween_ = Tween::On(window).Scale(0.8f, 1, 0.2f, Ease::OutBack).Fade(0, 1, 0.15f).Unscaled().Keep();
    window.SetActive(false);
    return toast;
}

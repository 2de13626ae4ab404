/*
 * Builds the header with its three chips, the hidden gain popups on a canvas of their own, and the
 * passing notice of a battle power change. Build fills the pointers that the rest of GoldCounter
 * uses without checking, so it has to finish first. Announce keeps the latest notice in
 * tmpInstanceObj, so that a new one replaces it instead of lying over it.
 */
#include "home/purse/GoldCounter.h"
#include "theme/Notices.h"
#include "theme/SmartTopPadding.h"
#include "theme/Theme.h"

GoldCounter& GoldCounter::Build() {
    GameObject& header =
        ui::Canvas::Create("Purse", theme::Layer::Header).AddChild(Box::TopBand(0, theme::kHeaderHeight));
    header.Add<SmartTopPadding>();
    auto& counter = header.Add<GoldCounter>();

    // The band reaches far above the screen, so that it also fills the margin under a notch.
    ui::PanelStyle band = theme::kGildedPlate;
    band.top = theme::kNight;
    band.bottom = Color::Hex(0x262256);
    band.borderBottom = theme::kGold;
    band.radius = 44;
    ui::AddPanel(header, Box::Fill(-8, -200, -8, 14), band);
    GameObject& row = header.AddChild(Box::CenterBand(8, 84, 36));
    counter.goldText = &theme::AddChip(row, Box::Column(0, 3, 28), "Ui/Gold");
    counter.GemText = &theme::AddChip(row, Box::Column(1, 3, 28), "Ui/Gem");
    counter.battlePowerText = &theme::AddChip(row, Box::Column(2, 3, 28), "Ui/Power");

    counter.canvas = &ui::Canvas::Create("Gains", theme::Layer::Toast);
    GameObject& top = counter.canvas->AddChild(Box::TopBand(0, 0));
    top.Add<SmartTopPadding>();
    for (size_t i = 0; i < counter.getItemInfo.size(); ++i) {
        // The popups stand 150 apart, at -400 and -550; with plates 130 high that leaves a gap of
        // 20.
        GameObject& plate = ui::AddPanel(top, Box::TopRight(-230, -400 - 150.f * i, 400, 130), theme::kGildedPlate);
        counter.getItemInfo[i] = {&ui::AddText(plate, Box::Fill(140, 0, 30, 0), {}, theme::kNumber.Sized(60)),
                                  &ui::AddImage(plate, Box::Left(76, 0, 110, 110)), &plate};
        plate.SetActive(false);
    }
    return counter;
}

void GoldCounter::Announce(const std::string& text) {
    constexpr float kSeconds = 2;
    // The last notice may have run out by itself, so the handle is tested before it is used.
    if (tmpInstanceObj) tmpInstanceObj->Destroy();
    GameObject& plate = ui::AddPanel(*canvas, theme::PowerNoticeBox(), theme::kGildedPlate);
    plate.name = "PowerChange";
    ui::AddText(plate, Box::Fill(16, 0, 16, 0), text, theme::kNumber.Sized(46));
    // The fade out begins at 1.6 seconds and lasts 0.4, so the plate is invisible just as it is
    // destroyed at 2.
    Tween::On(plate)
        .MoveY(theme::kPowerNoticeY - 40, theme::kPowerNoticeY, 0.4f, Ease::OutCubic)
        .Fade(0, 1, 0.15f)
        .At(kSeconds - 0.4f)
        .Fade(1, 0, 0.4f);
    plate.DestroyAfter(kSeconds);
    tmpInstanceObj = plate;
    theme::Pop(*battlePowerText);
}

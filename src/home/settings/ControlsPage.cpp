/*
 * Lays out a whole page with one row per gesture, each a picture with a bobbing hand beside its
 * text, and a button that loads the home scene. It is built in one call and keeps no state of its
 * own.
 */
#include "home/settings/ControlsPage.h"

#include "platform/scene/Scene.h"
#include "state/SceneNames.h"
#include "state/text/LocaraizeText.h"
#include "theme/FadeSheet.h"
#include "theme/Theme.h"

namespace {

struct Gesture {
    const char* picture;
    const char* label;
};

// Holds text keys, not words, because the table is fixed at compile time while Label is looked up
// when the page is built.
constexpr std::array<Gesture, 4> kGestures = {{{"Object/Object_0", "controls.shoot"},
                                               {"UnitIcon/UnitIcon_4", "controls.skill"},
                                               {"Ui/Info", "controls.hold"},
                                               {"Menu/Items", "controls.scroll"}}};
// Rows are 266 high and start at 16, 306, 596 and 886. A fifth would reach down to 1442 in a
// window of 1480, where the button stands.
constexpr float kRowStep = 290;

}  // namespace

void BuildControlsPage() {
    using LocaraizeText::Label;
    GameObject& canvas = ui::Canvas::Create("Controls");
    theme::AddBackdrop(canvas, "Background/Home");
    const theme::Window window = theme::AddWindow(canvas, {Label("settings.controls"), {1140, 1480}});

    for (size_t i = 0; i < kGestures.size(); ++i) {
        GameObject& row = ui::AddPanel(window.body, Box::TopBand(16 + i * kRowStep, kRowStep - 24, 10), theme::kScroll);
        theme::Tile& tile = theme::AddTile(row, Box::Left(135, 0, 200, 200));
        tile.ShowPicture(kGestures[i].picture, 2);
        theme::Bob(ui::AddImage(tile, Box::BottomRight(-10, 20, 110, 110), "Ui/Hand"));
        ui::AddText(row, Box::Fill(300, 16, 30, 16), Label(kGestures[i].label), theme::kReading.Left());
    }
    theme::AddButton(
        window.body, Box::Bottom(0, 85, 500, 140), LocaraizeText::Ui(UiText::Return), "ButtonSetting.BackButton",
        [] { Scene::Load(SceneName::Home); }, theme::Tone::Gold);
    window.root.SetActive(true);
    // Comes last, so that the sheet uncovers a finished page.
    theme::FadeSheet::Build().Lift();
}

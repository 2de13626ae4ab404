/*
 * Lays out a notice with two answers and stops scaled time while it is up. Show sets the scale to
 * 0, agreeing sets it back to 1 and hides the window, and declining quits the program.
 */
#include "home/beta/BetaArrartWindow.h"

#include "platform/app/App.h"
#include "platform/scene/Time.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

BetaArrartWindow& BetaArrartWindow::Build(GameObject& canvas) {
    using LocaraizeText::Label;
    const theme::Window frame = theme::AddWindow(canvas, {Label("beta.title"), {1000, 1000}});
    // The component sits on the window's root, so SetActive shows or hides the whole window.
    auto& notice = frame.root.Add<BetaArrartWindow>();
    GameObject& scroll = ui::AddPanel(frame.body, Box::Fill(10, 10, 10, 190), theme::kScroll);
    ui::AddText(scroll, Box::Fill(36), Label("beta.text"), theme::kReading);
    theme::AddButton(
        frame.body, Box::Bottom(-220, 80, 400, 140), Label("beta.decline"), "BetaArrartWindow.NGButton",
        [&notice] { notice.NGButton(); }, theme::Tone::Red);
    theme::AddButton(
        frame.body, Box::Bottom(220, 80, 400, 140), Label("beta.agree"), "BetaArrartWindow.OKButton",
        [&notice] { notice.OKButton(); }, theme::Tone::Green);
    return notice;
}

void BetaArrartWindow::Show() {
    SetActive(true);
    Time::SetScale(0);
}

void BetaArrartWindow::OKButton() {
    Time::SetScale(1);
    SetActive(false);
}

// Only a save without progress is given up; a played one stays as it is.
void BetaArrartWindow::NGButton() {
    // Either a cleared floor or a set DemoEndFlg is enough to keep the save. The flag is written
    // before Quit ends the game.
    if (!Saved::HasClearedAFloor() && !Saved::Flag(Key::DemoEndFlg)) Saved::SetFlag(Key::GameDataInstance, false);
    App::Quit();
}

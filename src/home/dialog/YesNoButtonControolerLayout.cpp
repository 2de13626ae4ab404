/*
 * Builds the dialog once, without a question in it: the text starts empty and ShowYesNoWindow
 * fills it. The buttons are tied to the methods that answer.
 */
#include "home/dialog/YesNoButtonControoler.h"
#include "state/text/LocaraizeText.h"
#include "theme/FadeSheet.h"
#include "theme/Theme.h"

YesNoButtonControoler& YesNoButtonControoler::Build() {
    using LocaraizeText::Label;
    const theme::Window window =
        theme::AddWindow(ui::Canvas::Create("Dialog", theme::Layer::Dialog), {Label("dialog.title"), {1080, 720}});
    auto& dialog = window.root.Add<YesNoButtonControoler>();

    // The bottom margin of 190 keeps the text clear of the two buttons.
    GameObject& well = ui::AddPanel(window.body, Box::Fill(10, 10, 10, 190), theme::kWell);
    dialog.text = &ui::AddText(well, Box::Fill(36, 20, 36, 20), {}, theme::kBody.Sized(50));
    // dialog is a reference to the component, so the lambdas stay valid after Build returns.
    theme::AddButton(
        window.body, Box::Bottom(-240, 85, 420, 140), Label("dialog.no"), "YesNoButtonControoler.Button2",
        [&dialog] { dialog.Button2(); }, theme::Tone::Slate);
    theme::AddButton(
        window.body, Box::Bottom(240, 85, 420, 140), Label("dialog.yes"), "YesNoButtonControoler.Button1",
        [&dialog] { dialog.Button1(); }, theme::Tone::Gold);
    // Hangs below the frame instead of in the body, so hiding it leaves no hole among the other
    // two.
    dialog.acsesarryPageButton =
        &theme::AddButton(window.frame, Box::Bottom(0, -110, 820, 140), LocaraizeText::Ui(UiText::RemoveAllAccessories),
                          "YesNoButtonControoler.AllAccesaryPageButton", [&dialog] { dialog.AllAccesaryPageButton(); })
             .SetIcon("Menu/Accessory")
             .Object();

    dialog.moveBackSeet = theme::FadeSheet::Build();
    return dialog;
}

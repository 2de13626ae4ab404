/*
 * Sets up the dealer's scene, a tavern backdrop with a bobbing shopkeeper and a speech balloon,
 * and shows it on request. Build leaves it hidden, OpenWindow turns it on with a pop and a sound,
 * and the close button turns the holder off again.
 */
#include "units/shop/SideShop.h"

#include "home/sound/SoundController.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

using LocaraizeText::Ui;

SideShop& SideShop::Build(GameObject& canvas) {
    // The window sits in a holder of its own, which its close button can reach.
    GameObject& holder = canvas.AddChild(Box::Fill(), "SideShop");
    holder.SetActive(false);
    // The button captures the holder, since the SideShop component is added only afterwards.
    const theme::Window frame = theme::AddWindow(
        holder, {Ui(UiText::BlackMarketDeal), {1000, 1300}, "SideShop.Close", [&holder] { holder.SetActive(false); }});
    frame.root.SetActive(true);
    SideShop* shop = &holder.Add<SideShop>();
    GameObject& scene = ui::AddPanel(frame.body, Box::Fill(0, 0, 0, 0), theme::kWell);
    scene.Add<ui::Clip>();
    ui::AddImage(scene, Box::Fill(4), "Background/Tavern", kWhite.WithAlpha(0.4f)).fit = ui::Image::Fit::Cover;
    shop->characterObject = &ui::AddImage(scene, Box::Bottom(0, 420, 620, 800), "People/ShopKeeper").Object();
    theme::Bob(*shop->characterObject, 8, 2.6f);
    theme::AddBalloon(scene, Box::Top(0, -170, 820, 260)).SetText(Ui(UiText::BlackMarketPrompt));
    return *shop;
}

void SideShop::OpenWindow(int /*tabType*/) {
    SetActive(true);
    // Relies on Build having set characterObject.
    theme::Pop(*characterObject);
    Hub().soundController->SoundPlay(Sfx::Button);
}

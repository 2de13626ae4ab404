/*
 * Builds the shop-keeper's window and hands the panel its text, tween and answer group. Say and
 * ShowAnswers use those pointers without a test, so a panel is usable only when it was made here.
 * The buttons decide nothing themselves: they call the home screen through a captured reference,
 * so it must outlive the window.
 */
#include "home/HomeControoler.h"
#include "home/shop/ShopKeeperPanel.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

using LocaraizeText::Label;

// The keeper stands behind her balloon; her answers and her two offers lie below it.
class ShopKeeperPanelLayout {
public:
    static ShopKeeperPanel& Build(GameObject& canvas, HomeControoler& home) {
        const theme::Window frame = theme::AddWindow(
            canvas, {Label("shop.title"), {1100, 1700}, "HomeControoler.CloseShopKeeperPanel", [&home] {
                         home.CloseShopKeeperPanel();
                     }});
        auto& panel = frame.root.Add<ShopKeeperPanel>();
        GameObject& body = frame.body;
        ui::AddImage(body, Box::Top(0, -380, 700, 760), "People/ShopKeeper");
        // Her offers are written in bright gold, which wants a dark ground.
        GameObject& balloon = ui::AddPanel(body, Box::Top(0, -900, 940, 340), theme::kGildedPlate);
        panel.shopText = &ui::AddText(balloon, Box::Fill(36, 20, 36, 20), {}, theme::kBody);
        // Grows the balloon from 0.9 to full size in a quarter of a second. The tween is kept
        // because Say restarts this same one for a new line.
        panel.shopTextTW = &Tween::On(balloon).Scale(0.9f, 1, 0.25f, Ease::OutBack).Keep();

        // Answers span 180 to 320 from the bottom and offers 20 to 150, so the two bands never
        // overlap and may be shown together.
        GameObject& answers = body.AddChild(Box::BottomBand(180, 140), "Answers");
        theme::AddButton(
            answers, Box::Left(250, 0, 440, 140), Label("dialog.no"), "HomeControoler.CloseShopKeeperPanel",
            [&home] { home.CloseShopKeeperPanel(); }, theme::Tone::Slate);
        theme::AddButton(
            answers, Box::Right(-250, 0, 440, 140), Label("dialog.yes"), "HomeControoler.YesButton",
            [&home] { home.YesButton(); }, theme::Tone::Gold);
        // The group is stored rather than its buttons, so that one call shows or hides yes and no
        // together.
        panel.yesNoButtonObj = &answers;

        GameObject& offers = body.AddChild(Box::BottomBand(20, 130), "Offers");
        theme::AddButton(offers, Box::Column(0, 2, 20), LocaraizeText::Ui(UiText::Guild),
                         "HomeControoler.OpenGetUnitWindow", [&home] { home.OpenGetUnitWindow(); })
            .SetIcon("Menu/Tavern");
        theme::AddButton(offers, Box::Column(1, 2, 20), Label("shop.seals"), "HomeControoler.OpenMusouPowerBuyWindow",
                         [&home] { home.OpenMusouPowerBuyWindow(); })
            .SetIcon("Menu/Upgrade");
        return panel;
    }
};

ShopKeeperPanel& ShopKeeperPanel::Build(GameObject& canvas, HomeControoler& home) {
    return ShopKeeperPanelLayout::Build(canvas, home);
}

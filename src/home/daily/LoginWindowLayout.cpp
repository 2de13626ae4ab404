/*
 * Builds the login bonus window and hands its widgets to LoginWindow. Build creates the frame,
 * adds the component to its root, and lets a short-lived LoginWindowLayout fill the body and store
 * the pointers that Show and ShowDoubled later use. The buttons carry no logic of their own but
 * call back into HomeControoler.
 */
#include "home/HomeControoler.h"
#include "home/daily/LoginWindow.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

// Two gifts side by side on parchment, under a line of thanks; the doubling and the close below.
class LoginWindowLayout {
public:
    LoginWindowLayout(LoginWindow& window, GameObject& body) : window_(window), body_(body) {}

    void AddGifts() {
        ui::AddText(body_, Box::TopBand(10, 90, 20), Label("login.thanks"), theme::kBody);
        GameObject& gifts = ui::AddPanel(body_, Box::Fill(20, 120, 20, 330), theme::kScroll);
        // Kept so that the window can make the whole parchment sparkle.
        window_.gifts_ = &gifts;
        AddGift(gifts, 0, theme::Goods::Gem, Label("login.gems"), 1);
        AddGift(gifts, 1, theme::Goods::TreasuryTicket, Ui(UiText::Invitation), 2);
    }

    // The lambdas hold home by reference for as long as the buttons exist, so it must outlive this
    // window.
    void AddButtons(HomeControoler& home) {
        window_.showAdMuviewButton =
            &theme::AddButton(
                 body_, Box::Bottom(0, 220, 640, 140), Label("login.double"), "HomeControoler.ShowAdButton_Login",
                 [&home] { home.ShowAdButton_Login(); }, theme::Tone::Gold)
                 .SetIcon("Menu/Bonus")
                 .Object();
        theme::AddButton(
            body_, Box::Bottom(0, 70, 420, 130), Label("login.close"), "HomeControoler.CloseLogionButton",
            [&home] { home.CloseLogionButton(); }, theme::Tone::Green);
    }

private:
    // The gift's name and count sit right under it, the three in the middle of the parchment.
    void AddGift(GameObject& gifts, int column, int goods, std::string_view name, int text) {
        // Columns count from 0 but text slots from 1: column 0 fills slot 1, column 1 fills slot
        // 2, and slot 0 stays null.
        GameObject& place = gifts.AddChild(Box::Column(column, 2, 20));
        constexpr float kTile = 240;
        constexpr float kName = 50;
        constexpr float kCount = 80;
        constexpr float kGap = 12;
        // The height is 240 + 12 + 50 + 80 = 382: from the bottom up the count takes 80, the name
        // 50, then a gap of 12 and the tile.
        GameObject& gift = place.AddChild(Box::Center(0, 0, kTile, kTile + kGap + kName + kCount));
        GameObject& tile = ui::AddPanel(gift, Box::Top(0, -kTile / 2, kTile, kTile), theme::kGildedPlate);
        theme::AddHalo(tile, Box::Fill(-40), theme::kGold.WithAlpha(0.5f));
        theme::Bob(ui::AddImage(tile, Box::Fill(24), theme::normalItemsAtlas(goods)), 8, 1.2f);
        ui::AddText(gift, Box::BottomBand(kCount, kName, -60), name, theme::kReading.Sized(36).OneLine());
        window_.logionBunasText[text] = &ui::AddText(gift, Box::BottomBand(0, kCount, -60), {},
                                                     theme::kNumber.Sized(64).Colored(theme::kInk).Outlined(0));
    }

    LoginWindow& window_;
    GameObject& body_;
};

LoginWindow& LoginWindow::Build(GameObject& canvas, HomeControoler& home) {
    const theme::Window frame = theme::AddWindow(canvas, {Label("login.title"), {1080, 1180}});
    auto& window = frame.root.Add<LoginWindow>();
    LoginWindowLayout layout(window, frame.body);
    // Both steps must run before Show, which follows the pointers they set without a check.
    layout.AddGifts();
    layout.AddButtons(home);
    return window;
}

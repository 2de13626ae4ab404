/*
 * Builds the smithy screen: the scene on top, three trade cards below it, and the gear,
 * strengthening and chest windows. Build creates the window component first, and a short-lived
 * layout then fills that component's pointers as it makes the objects. Buttons call back into the
 * window or run what the caller put in the plan. Scene and cards both take their position from
 * BelowTheCards, so they move together.
 */
#include <algorithm>

#include "platform/render/Screen.h"
#include "state/text/LocaraizeText.h"
#include "theme/CountBadge.h"
#include "theme/SmartTopPadding.h"
#include "theme/Theme.h"
#include "units/chest/GetItemEffectWindow.h"
#include "units/smithy/BlackSmithWindow.h"
#include "units/smithy/GiarWindow.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

namespace {

constexpr float kSceneHeight = 760;
constexpr float kCardHeight = 280;
constexpr float kCardGap = 28;
constexpr float kCardsTop = 24;
constexpr int kCards = 3;
// From one card's foot to the next: 280 + 28 = 308. Three steps count one gap too many, so the
// sums below correct by kCardGap.
constexpr float kCardStep = kCardHeight + kCardGap;

// The cards stand on the room that the design's screen leaves beneath them, less what the margin for a notch takes; a
// taller screen gives the forge above them more height, not the window an empty foot.
float BelowTheCards() {
    // The fixed parts come to 760 + 24 + 3 * 308 - 28 = 1680, so a design body of 1800 would leave
    // 120. A padding of 50 then gives 70, and one of 150 gives 0 instead of a negative offset.
    const float room =
        theme::MainBodyHeight(Screen::kDesignSize.y) - kSceneHeight - kCardsTop - kCards * kCardStep + kCardGap;
    return std::max(0.f, room - SmartTopPadding::Padding());
}

}  // namespace

// The forge with the blacksmith and her balloon above, her stones, and a card for each of her trades below.
class BlackSmithWindowLayout {
public:
    explicit BlackSmithWindowLayout(BlackSmithWindow& window) : w_(window) {}

    void AddScene(GameObject& body) {
        // The cards with their gaps take 896, so this inset is 920 plus the room below them, which
        // leaves 24 between the scene and the top card.
        const float belowScene = kCardsTop + kCards * kCardStep - kCardGap + BelowTheCards();
        GameObject& scene = ui::AddPanel(body, Box::Fill(0, 0, 0, belowScene), theme::kWell);
        scene.Add<ui::Clip>();
        ui::AddImage(scene, Box::Fill(4), "Background/Smithy").fit = ui::Image::Fit::Cover;
        ui::AddPanel(scene, Box::BottomBand(0, 200), {theme::kNight.WithAlpha(0), theme::kNight.WithAlpha(0.7f)});
        // The smith and his name step aside together while he speaks in his own window.
        GameObject& smith = scene.AddChild(Box::Fill());
        GameObject& figure = ui::AddImage(smith, Box::BottomLeft(260, 330, 500, 640), "People/Blacksmith");
        w_.unit = &figure;
        w_.hideObj[0] = smith;
        theme::Bob(figure, 8, 2.2f);
        theme::AddTag(smith, Box::BottomLeft(250, 50, 240, 64), Ui(UiText::BlacksmithName), theme::kBronze);

        w_.unitText = &theme::AddBalloon(scene, Box::TopRight(-300, -150, 560, 240), 0.15f);
        // The text's parent is what gets hidden, since hiding the text alone would leave an empty
        // balloon.
        w_.textWindow = w_.unitText->Object().Parent();
        w_.hideObj[1] = *w_.textWindow;
        w_.orbGatyaPoint = &theme::AddChip(scene, Box::BottomRight(-190, 60, 340, 90),
                                           theme::normalItemsAtlas(theme::Goods::MagicStone));
    }

    void AddCards(GameObject& body, const BlackSmithWindow::Plan& plan) {
        BlackSmithWindow& w = w_;
        // The lambdas capture the window that w refers to, not the layout, which is gone once
        // Build returns.
        w.shopButtons_[0] =
            &AddCard(body, 0, "Menu/Accessory", Ui(UiText::GenerateAccessory), Label("smithy.accessoryHint"),
                     Label("smithy.make"), "BlackSmithWindow.GetAccesaryButton", [&w] { w.GetAccesaryButton(); });
        // Each AddCard call overwrites lastHint_, so the hint must be picked up before the next
        // card is made.
        w.shopHints_[0] = lastHint_;
        w.shopButtons_[1] =
            &AddCard(body, 1, "Menu/Gear", Ui(UiText::Gear), Label("smithy.gearHint"), Ui(UiText::GearList),
                     "BlackSmithWindow.OpenGiarWindow", [&w] { w.OpenGiarWindow(); });
        w.shopHints_[1] = lastHint_;
        AddCard(body, 2, "Menu/Items", Ui(UiText::DismantleMenu), Label("smithy.dismantleHint"), Ui(UiText::Dismantle),
                "HomeControoler.OpenSellWindow", plan.openDismantle)
            .SetTone(theme::Tone::Blue);
        // A badge hangs on the button of the same index, so this has to follow the assignments
        // above.
        for (int i = 0; i < std::ssize(w.bageObj); ++i) w.bageObj[i] = theme::AddCountBadge(*w.shopButtons_[i]);
    }

private:
    theme::Button& AddCard(GameObject& body, int row, Sprite icon, std::string_view title, std::string_view hint,
                           std::string_view action, std::string operation, std::function<void()> run) {
        // Row 0 is the top card: with no room below the cards its foot is at 616, row 1's at 308
        // and row 2's at 0.
        const float bottom = BelowTheCards() + (kCards - 1 - row) * kCardStep;
        GameObject& card = ui::AddPanel(body, Box::BottomBand(bottom, kCardHeight), theme::kPlate);
        GameObject& picture = ui::AddPanel(card, Box::Left(124, 0, 190, 190), theme::kWell);
        ui::AddImage(picture, Box::Fill(10), icon);
        ui::AddText(card, Box::Fill(240, 28, 400, kCardHeight - 100), title, theme::kHeading.Left().OneLine());
        lastHint_ = &ui::AddText(card, Box::Fill(240, 116, 400, 24), hint, theme::kCaption.Left().Top());
        return theme::AddButton(card, Box::Right(-200, 0, 340, 140), action, std::move(operation), std::move(run),
                                theme::Tone::Gold);
    }

    BlackSmithWindow& w_;
    ui::Text* lastHint_ = nullptr;
};

BlackSmithWindow& BlackSmithWindow::Build(GameObject& canvas, Plan plan) {
    const theme::Window frame =
        theme::AddWindow(canvas, {Ui(UiText::Blacksmith), {}, "HomeControoler.CloseBlackSmithWindow", plan.close});
    auto& window = frame.root.Add<BlackSmithWindow>();
    BlackSmithWindowLayout layout(window);
    layout.AddScene(frame.body);
    layout.AddCards(frame.body, plan);
    // Moved last, because the frame and the cards above still copy their functions out of plan.
    window.plan_ = std::move(plan);

    // The gear window and its strengthening lie over the shop; the chest over everything.
    GiarWindow& gears = GiarWindow::Build(canvas, [&window] { window.CloseGiarWindow(); });
    window.giarWindow_ = &gears;
    // The lambda reads giaKyoukaWindow when it runs, so it may be written before the next line
    // sets that pointer.
    GiaKyoukaWindow& strengthen = GiaKyoukaWindow::Build(canvas, [&gears] { gears.giaKyoukaWindow->SetActive(false); });
    gears.giaKyoukaWindow = &strengthen;
    strengthen.onStrengthened = [&window] {
        window.OpenGiarWindow();
        window.CheckKajiyaBage();
    };
    window.getItemEffectWindow =
        &GetItemEffectWindow::Build({"BlackSmithWindow.GetOrbButton", [&window] { window.GetOrbButton(); }},
                                    {"BlackSmithWindow.CloseGetOrbWindow", [&window] { window.CloseGetOrbWindow(); }});
    window.getItemEffectWindow->onRevealed = [&window] { window.ShowHaveGatyaPointWindow(); };
    return window;
}

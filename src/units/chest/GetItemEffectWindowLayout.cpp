/*
 * Builds the chest window once and hands its parts to the behaviour, which then only switches,
 * recolours and animates them. Build makes a canvas and a hidden window, puts the behaviour on the
 * window's root, and lets the layout fill the body from top to bottom. The layout writes straight
 * into the behaviour's private pointers, so a part it leaves out would stay null when the reveal
 * reaches for it.
 */
#include "platform/ui/Canvas.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/chest/GetItemEffectWindow.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

// The chest under its hammer at the top, the accessory on a sheet of parchment below it, and the two buttons at the
// foot.
class GetItemEffectWindowLayout {
public:
    explicit GetItemEffectWindowLayout(GetItemEffectWindow& window) : w_(window) {}

    // The order of adding is the order of depth: glows at the back, then the shadow, the chest,
    // the accessory and the hammer.
    void AddChest(GameObject& body) {
        GameObject& stage = body.AddChild(Box::Top(0, -330, 1000, 620), "Chest");
        ui::AddImage(stage, Box::Center(0, -10, 760, 620), "Effect/Glow", theme::kPaleGold.WithAlpha(0.18f)).additive =
            true;
        const std::array kLevelGlow = {theme::kSky, theme::kGold, Color::Hex(0xd77bff)};
        for (int i = 0; i < std::ssize(w_.effectObj); ++i) {
            // Sides of 500, 620 and 740. OpenWindow shows those with an index below the chest's
            // level, so level 0 has none and level 3 has all three.
            const float side = 500 + 120 * i;
            w_.effectObj[i] = &theme::AddHalo(stage, Box::Center(0, kChestY, side, side), kLevelGlow[i]);
        }
        w_.resultEffect_ = &theme::AddHalo(stage, Box::Center(0, kChestY + 60, 780, 780), theme::kPaleGold);
        // A shadow under the chest. It is not additive like the other glows, since adding black
        // changes nothing.
        ui::AddImage(stage, Box::Center(0, kChestY - 205, 520, 90), "Effect/Glow", kBlack.WithAlpha(0.55f));
        w_.chestBox = &ui::AddImage(stage, Box::Center(0, kChestY, 500, 500));

        w_.prize_ = &stage.AddChild(Box::Center(0, kChestY + 300, 220, 220), "Prize");
        // Noted before any animation moves the prize. The reveal starts 300 lower, at 210 - 300 =
        // -90, which is the chest's middle, and ends here.
        w_.prizeRest_ = w_.prize_->position;
        w_.prizeGlow_ = &ui::AddImage(*w_.prize_, Box::Fill(-90), "Effect/Glow");
        w_.prizeGlow_->additive = true;
        w_.prizePicture_ = &ui::AddImage(*w_.prize_, Box::Fill());

        // The hammer turns about its grip, which lies at the pivot.
        w_.hammer_ = &stage.AddChild(Box::Center(274, kChestY + 250, 0, 0), "Hammer");
        ui::AddImage(*w_.hammer_, Box::Center(0, 125, 310, 310), "Ui/Hammer");
    }

    void AddPlate(GameObject& body) {
        GameObject& plate = ui::AddPanel(body, Box::Top(0, -900, 900, 470), theme::kScroll);
        w_.plate_ = &plate;
        w_.icon_ = &theme::AddTile(plate, Box::TopLeft(150, -150, 220, 220));
        w_.text[0] = &ui::AddText(plate, Box::TopBand(44, 80, 0), {}, theme::kReading.Sized(50).Left().OneLine());
        // Replaces the box given above. The text now starts 315 from the plate's left edge, clear
        // of the tile, which ends at 260; the stars below use the same columns.
        w_.text[0]->Object().SetBox({{0, 1}, {1, 1}, {150, -84}, {-330, 80}});
        GameObject& stars = plate.AddChild({{0, 1}, {1, 1}, {150, -176}, {-330, 70}});
        // A star's index is the rarity that lights it, so rarity 0 lights one star and rarity 5
        // all six.
        for (int i = 0; i < std::ssize(w_.starobj); ++i) {
            w_.starobj[i] = &ui::AddImage(stars, Box::Left(36 + 76 * i, 0, 68, 68), theme::startSprite(true)).Object();
        }
        GameObject& words = ui::AddPanel(plate, Box::BottomBand(26, 170, 26), theme::kWell);
        w_.text[1] = &ui::AddText(words, Box::Fill(24, 8, 24, 8), {}, theme::kBody.Sized(38));
    }

    void AddButtons(GameObject& body, GetItemEffectWindow::Action buyAgain, GetItemEffectWindow::Action close) {
        GameObject& buttons = body.AddChild(Box::BottomBand(10, 140), "Buttons");
        // The reveal shows this group at its end. The first button is also switched by itself,
        // according to the stones left; the columns are fixed, so the second keeps its place
        // without it.
        w_.butonnObj = &buttons;
        theme::Button& again =
            theme::AddButton(buttons, Box::Column(0, 2, 30), Label("smithy.makeAnother"), std::move(buyAgain.operation),
                             std::move(buyAgain.run), theme::Tone::Gold);
        again.SetIcon(theme::normalItemsAtlas(theme::Goods::MagicStone));
        w_.restartButton = &again.Object();
        theme::AddButton(buttons, Box::Column(1, 2, 30), Ui(UiText::Return), std::move(close.operation),
                         std::move(close.run), theme::Tone::Slate);
    }

private:
    static constexpr float kChestY = -90;  // the chest's middle, from the middle of its stage

    GetItemEffectWindow& w_;
};

GetItemEffectWindow& GetItemEffectWindow::Build(Action buyAgain, Action close) {
    GameObject& canvas = ui::Canvas::Create("Chest", theme::Layer::Popups);
    // The plan has no `close`, so the frame gets no close button, and the way out is the button
    // that appears when the reveal is over.
    const theme::Window frame = theme::AddWindow(canvas, {Ui(UiText::GenerateAccessory), {1060, 1460}});
    auto& window = frame.root.Add<GetItemEffectWindow>();
    GetItemEffectWindowLayout layout(window);
    layout.AddChest(frame.body);
    layout.AddPlate(frame.body);
    layout.AddButtons(frame.body, std::move(buyAgain), std::move(close));
    return window;
}

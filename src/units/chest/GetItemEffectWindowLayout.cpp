#include "platform/ui/Canvas.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/chest/GetItemEffectWindow.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

// The forge at the top, the accessory on a sheet of parchment below it, and the two buttons at the foot.
class GetItemEffectWindowLayout {
public:
    explicit GetItemEffectWindowLayout(GetItemEffectWindow& window) : w_(window) {}

    void AddForge(GameObject& body) {
        GameObject& forge = body.AddChild(Box::Top(0, -330, 620, 560), "Forge");
        const std::array kLevelGlow = {theme::kSky, theme::kGold, Color::Hex(0xd77bff)};
        for (int i = 0; i < std::ssize(w_.effectObj); ++i) {
            const float side = 420 + 120 * i;
            w_.effectObj[i] = &theme::AddHalo(forge, Box::Center(0, 0, side, side), kLevelGlow[i]);
        }
        w_.resultEffect_ = &theme::AddHalo(forge, Box::Center(0, 20, 700, 700), theme::kPaleGold);
        w_.chestBox = &ui::AddImage(forge, Box::Center(0, 0, 460, 460), "Ui/Forge_0");
    }

    void AddPlate(GameObject& body) {
        GameObject& plate = ui::AddPanel(body, Box::Top(0, -900, 900, 470), theme::kScroll);
        w_.plate_ = &plate;
        w_.icon_ = &theme::AddTile(plate, Box::TopLeft(150, -150, 220, 220));
        w_.text[0] = &ui::AddText(plate, Box::TopBand(44, 80, 0), {}, theme::kReading.Sized(50).Left().OneLine());
        w_.text[0]->Object().SetBox({{0, 1}, {1, 1}, {150, -84}, {-330, 80}});
        GameObject& stars = plate.AddChild({{0, 1}, {1, 1}, {150, -176}, {-330, 70}});
        for (int i = 0; i < std::ssize(w_.starobj); ++i) {
            w_.starobj[i] = &ui::AddImage(stars, Box::Left(36 + 76 * i, 0, 68, 68), theme::startSprite(true)).Object();
        }
        GameObject& words = ui::AddPanel(plate, Box::BottomBand(26, 170, 26), theme::kWell);
        w_.text[1] = &ui::AddText(words, Box::Fill(24, 8, 24, 8), {}, theme::kBody.Sized(38));
    }

    void AddButtons(GameObject& body, GetItemEffectWindow::Action buyAgain, GetItemEffectWindow::Action close) {
        GameObject& buttons = body.AddChild(Box::BottomBand(10, 140), "Buttons");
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
    GetItemEffectWindow& w_;
};

GetItemEffectWindow& GetItemEffectWindow::Build(Action buyAgain, Action close) {
    GameObject& canvas = ui::Canvas::Create("Chest", theme::Layer::Popups);
    const theme::Window frame = theme::AddWindow(canvas, {Ui(UiText::GenerateAccessory), {1060, 1460}});
    auto& window = frame.root.Add<GetItemEffectWindow>();
    GetItemEffectWindowLayout layout(window);
    layout.AddForge(frame.body);
    layout.AddPlate(frame.body);
    layout.AddButtons(frame.body, std::move(buyAgain), std::move(close));
    return window;
}

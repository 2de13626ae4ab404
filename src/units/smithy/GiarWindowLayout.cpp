/*
 * Lays out the gear window and the strengthening window and ties their buttons to the window
 * components. Each Build adds the component to the window's root, then lets a local layout create
 * the objects and store pointers to them in the component. Most texts start out blank and are
 * filled when OpenWindow runs. The lambdas hold the window or icon, not the layout, which ends
 * with Build.
 */
#include <fmt/format.h>

#include "data/GameData.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/smithy/GearRules.h"
#include "units/smithy/GiarWindow.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

namespace {

constexpr int kColumns = 2;
constexpr float kCellHeight = 384;
constexpr float kGap = 16;
constexpr Vec2 kWindowSize{1140, 1800};

}  // namespace

// The blacksmith's level and the deck's slots at the top, the deck buttons, and a card for every gear below.
class GiarWindowLayout {
public:
    explicit GiarWindowLayout(GiarWindow& window) : w_(window) {}

    void AddHeader(GameObject& body) {
        GameObject& row = body.AddChild(Box::TopBand(0, 100), "Header");
        // The figures are short, so the captions get most of each row.
        constexpr float kCaptionShare = 0.72f;
        // The two rows meet at 0.58 of the width, so the level gets the larger share.
        w_.totalLEvelText = &theme::AddValueRow(row, {{0, 0}, {0.58f, 1}, {-10, 0}, {-20, 0}},
                                                Ui(UiText::BlacksmithLevel), {}, kCaptionShare);
        w_.equipeNum =
            &theme::AddValueRow(row, {{0.58f, 0}, {1, 1}, {10, 0}, {-20, 0}}, Ui(UiText::Equipped), {}, kCaptionShare);

        GameObject& decks = body.AddChild(Box::TopBand(116, 120), "Decks");
        for (int deck = 0; deck < Gears::kDecks; ++deck) {
            // The order of the pushes matters: ShowDeckButton compares a button's index with the
            // deck in use. The deck is captured by value, as the loop variable changes, and the
            // label counts from 1 where the stored number counts from 0.
            w_.deckButton.push_back(&theme::AddButton(
                decks, Box::Column(deck, Gears::kDecks, 20), Label("smithy.gearDeck", deck + 1),
                fmt::format("GiarWindow.DeckChange:{}", deck), [&window = w_, deck] { window.DeckChange(deck); }));
        }
    }

    void AddCards(GameObject& body) {
        // The deck buttons end at 116 + 120 = 236, so the list starts 20 below them.
        ui::ScrollView& view = ui::AddScrollView(body, Box::Fill(0, 256, 0, 0));
        const int gears = GameData::GiarData.Rows();
        // Rounds up so that an odd last gear gets a row: 7 gears make 4 rows, and a content height
        // of 4 * 400 + 16 = 1616.
        const int rows = (gears + kColumns - 1) / kColumns;
        view.SetContentHeight(rows * (kCellHeight + kGap) + kGap);
        // Boxes are placed by their centre, with y counted downwards as negative. The width is
        // (1140 - 80 - 48) / 2 = 506, so gear 3, in column 1 of row 1, has its corner at 538, 416
        // and its centre at 791, -608.
        for (int gear = 0; gear < gears; ++gear) {
            const int column = gear % kColumns;
            const float y = kGap + (gear / kColumns) * (kCellHeight + kGap);
            const float width = (kWindowSize.x - 80 - (kColumns + 1) * kGap) / kColumns;
            const float x = kGap + column * (width + kGap);
            AddCard(view.Content(), Box::TopLeft(x + width / 2, -y - kCellHeight / 2, width, kCellHeight), gear);
        }
    }

private:
    // The name across the top, where a long one keeps its size; the picture below it at the left with the level (or
    // what opens the gear) beside it; the buttons along the foot.
    void AddCard(GameObject& parent, const Box& box, int gear) {
        GameObject& card = ui::AddPanel(parent, box, theme::kPlate);
        // The icon sits on the card, below the gear window in the tree, because its buttons find
        // the window through GetInParents. The window's list and both button lambdas keep its
        // address.
        auto& icon = card.Add<GiarIcon>();
        icon.id = gear;
        w_.GiarIcons.push_back(&icon);

        constexpr float kNameHeight = 64;
        constexpr float kPicture = 170;
        constexpr float kPictureTop = 14 + kNameHeight + 4;
        constexpr float kBesidePicture = 20 + kPicture + 20;
        constexpr float kButtonsHeight = 120;
        // As high as the picture and level with it: 82 from the top and 384 - 82 - 170 = 132 from
        // the foot. The level and the unlock text both use this box, and ShowGiarIcon shows one of
        // them at a time.
        const Box beside = Box::Fill(kBesidePicture, kPictureTop, 16, kCellHeight - kPictureTop - kPicture);
        ui::AddText(card, Box::TopBand(14, kNameHeight, 20), LocaraizeText::GiaName(gear),
                    theme::kBody.Sized(40).Left().OneLine());
        GameObject& picture = ui::AddPanel(
            card, Box::TopLeft(20 + kPicture / 2, -kPictureTop - kPicture / 2, kPicture, kPicture), theme::kWell);
        ui::AddImage(picture, Box::Fill(12), fmt::format("Gear/Gear_{}", gear));
        icon.checkMark = &ui::AddImage(picture, Box::TopRight(-4, -4, 72, 72), "Ui/Check").Object();
        icon.upGreadMArk = &ui::AddImage(picture, Box::TopLeft(8, -8, 64, 64), "Ui/ArrowUp").Object();
        theme::Pulse(*icon.upGreadMArk, 1.15f);
        icon.levelText = &ui::AddText(card, beside, {}, theme::kNumber.Sized(56).Left());

        GameObject& buttons = card.AddChild(Box::BottomBand(14, kButtonsHeight, 14));
        // The label and tone set here are placeholders, as ShowGiarIcon sets both again from the
        // gear's state.
        icon.equipButton_ =
            &theme::AddButton(buttons, Box::Column(0, 2, 14), Ui(UiText::Equip),
                              fmt::format("GiarIcon.EquipeButton:{}", gear), [&icon] { icon.EquipeButton(); });
        icon.kyoukaButton_ = &theme::AddButton(
            buttons, Box::Column(1, 2, 14), Ui(UiText::Enhance), fmt::format("GiarIcon.KyoukaButton:{}", gear),
            [&icon] { icon.KyoukaButton(); }, theme::Tone::Gold);
        theme::FitColumns({icon.equipButton_, icon.kyoukaButton_}, 14);

        // The picture goes dark, and the level gives way to what opens the gear. The buttons step back but stay, so
        // that a press says why the gear is shut.
        GameObject& lock =
            ui::AddPanel(picture, Box::Fill(), {theme::kNight.WithAlpha(0.75f), theme::kNight.WithAlpha(0.75f), 22});
        ui::AddImage(lock, Box::Center(0, 0, 100, 100), "Ui/Lock");
        icon.unlockMark = &lock;
        icon.unlockText = &ui::AddText(card, beside, {}, theme::kCaption.Left().Colored(theme::kBad));
    }

    GiarWindow& w_;
};

// The caller still has to set giaKyoukaWindow on the result: KyoukaButton follows that pointer
// without a check once a gear is unlocked.
GiarWindow& GiarWindow::Build(GameObject& canvas, std::function<void()> close) {
    const theme::Window frame =
        theme::AddWindow(canvas, {Ui(UiText::GearList), kWindowSize, "GiarWindow.CloseWindow", std::move(close)});
    auto& window = frame.root.Add<GiarWindow>();
    GiarWindowLayout layout(window);
    layout.AddHeader(frame.body);
    layout.AddCards(frame.body);
    return window;
}

// The gear and its level now and after, its shots between triggers and effect, the materials, and the button.
class GiaKyoukaWindowLayout {
public:
    explicit GiaKyoukaWindowLayout(GiaKyoukaWindow& window) : w_(window) {}

    // The paramText indices must match the order in GiaKyoukaWindow::OpenWindow: even ones hold
    // the present value, the odd one after each holds the value at the next level. The level pair
    // is 4 and 5, the shots 2 and 3, the effect 0 and 1.
    void AddGear(GameObject& body) {
        GameObject& top = ui::AddPanel(body, Box::TopBand(0, 260), theme::kGildedPlate);
        GameObject& picture = ui::AddPanel(top, Box::Left(130, 0, 220, 220), theme::kWell);
        w_.iconSprite = &ui::AddImage(picture, Box::Fill(14));
        w_.itemName = &ui::AddText(top, Box::Fill(270, 20, 24, 130), {}, theme::kHeading.Left().OneLine());
        GameObject& levels = top.AddChild(Box::Fill(270, 140, 24, 20));
        w_.paramText[4] = &ui::AddText(levels, Box::Left(90, 0, 180, 90), {}, theme::kNumber);
        ui::AddImage(levels, Box::Center(0, 0, 80, 80), "Ui/ArrowRight");
        w_.paramText[5] = &ui::AddText(levels, Box::Right(-90, 0, 180, 90), {}, theme::kNumber.Colored(theme::kGood));

        GameObject& shots = body.AddChild(Box::TopBand(280, 100));
        ui::AddText(shots, Box::Fill(10, 0, 560, 0), Ui(UiText::ActivationCount), theme::kBody.Left());
        GameObject& figures = shots.AddChild(Box::Right(-270, 0, 520, 100));
        w_.paramText[2] = &ui::AddText(figures, Box::Left(100, 0, 200, 90), {}, theme::kNumber);
        ui::AddImage(figures, Box::Center(0, 0, 70, 70), "Ui/ArrowRight");
        w_.paramText[3] = &ui::AddText(figures, Box::Right(-100, 0, 200, 90), {}, theme::kNumber.Colored(theme::kGood));

        // Two bands of 180, each 18 from its edge, leave 420 - 396 = 24 between them, and the
        // arrow is centred there.
        GameObject& effects = ui::AddPanel(body, Box::TopBand(396, 420), theme::kScroll);
        w_.paramText[0] = &ui::AddText(effects, Box::TopBand(18, 180, 28), {}, theme::kReading.Sized(38));
        ui::AddImage(effects, Box::Center(0, 0, 64, 64), "Ui/ArrowDown");
        w_.paramText[1] = &ui::AddText(effects, Box::BottomBand(18, 180, 28), {}, theme::kReading.Sized(38));
    }

    void AddMaterials(GameObject& body) {
        ui::AddText(body, Box::TopBand(836, 70), Ui(UiText::RequiredMaterials), theme::kHeading.Sized(44));
        // One row for each line of NextCost, which OpenWindow matches by index, so kLines has to
        // agree with Gears::kCostLines. Rows start at 916, 1052 and 1188, with 12 between them;
        // unused ones are hidden on opening.
        for (int m = 0; m < GiaKyoukaWindow::kLines; ++m) {
            GameObject& row = ui::AddPanel(body, Box::TopBand(916 + m * 136, 124, 10), theme::kWell);
            auto& line = w_.sozaiItemObj[m];
            line.row = &row;
            line.picture = &ui::AddImage(row, Box::Left(70, 0, 104, 104));
            line.name = &ui::AddText(row, Box::Fill(140, 0, 360, 0), {}, theme::kBody.Left().OneLine());
            line.count = &ui::AddText(row, Box::Right(-170, 0, 320, 100), {}, theme::kNumber.Right());
        }
    }

    void AddButton(GameObject& body) {
        // The button names no gear: DoButton strengthens the one OpenWindow was last called with.
        w_.doButton = &theme::AddButton(
            body, Box::Bottom(0, 80, 560, 140), Ui(UiText::Enhance), "GiaKyoukaWindow.DoButton",
            [&window = w_] { window.DoButton(); }, theme::Tone::Gold);
    }

private:
    GiaKyoukaWindow& w_;
};

// onStrengthened is left empty here for the caller to set; DoButton skips it while it is empty.
GiaKyoukaWindow& GiaKyoukaWindow::Build(GameObject& canvas, std::function<void()> close) {
    const theme::Window frame = theme::AddWindow(
        canvas, {Ui(UiText::GearLevelUp), {1080, 1640}, "GiaKyoukaWindow.CloseWindow", std::move(close)});
    auto& window = frame.root.Add<GiaKyoukaWindow>();
    GiaKyoukaWindowLayout layout(window);
    layout.AddGear(frame.body);
    layout.AddMaterials(frame.body);
    layout.AddButton(frame.body);
    return window;
}

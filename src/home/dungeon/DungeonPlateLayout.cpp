/*
 * Builds the fixed widgets of a plate, once for each row that a list makes. The constructor adds
 * the component, its button, rim and banner; then one of Tower, Challenge and Arena adds the rest
 * and returns the plate. Texts that vary are left empty, as ShowPlate fills them. The fields that
 * a kind does not use stay null, so the Show method of a kind may touch only what its builder here
 * sets.
 */
#include "home/dungeon/DungeonPlate.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

using LocaraizeText::Label;

// The three plates share a banner in a gilded rim, a title at the left and the marks of a cleared, a next and a
// locked plate; each adds what its kind of run has to tell.
class DungeonPlateLayout {
public:
    DungeonPlateLayout(GameObject& cell, DungeonControoler& window, DungeonPlate::Kind kind, Sprite banner)
        : cell_(cell), plate_(cell.Add<DungeonPlate>()) {
        plate_.kind = kind;
        plate_.window_ = &window;
        // The lambda holds the plate, which belongs to the cell, because this layout is gone once
        // the builder returns.
        plate_.button_ = &ui::AddButton(cell, Box::Fill(), {}, [&plate = plate_] { plate.GameStartButton(); });
        plate_.rim_ = &ui::AddPanel(cell, Box::Fill(), theme::kGildedPlate);
        plate_.banner_ = &ui::AddImage(cell, Box::Fill(8), banner);
        plate_.banner_->fit = ui::Image::Fit::Cover;
    }

    DungeonPlate& Tower() {
        AddNextGlow();
        plate_.picture_ = &ui::AddImage(cell_, Box::Right(-150, 0, 240, 240), {});
        plate_.text = &ui::AddText(cell_, Box::Fill(56, 24, 420, 24), {}, theme::kTitle.Sized(84).Left().OneLine());
        AddClearMark(Box::Right(-380, 0, 200, 78));
        plate_.tyutorealHand = &theme::AddPointingHand(cell_);
        return plate_;
    }

    DungeonPlate& Challenge() {
        // The constructor's full-size banner shrinks to a band 160 high, 8 from the top. It ends
        // at 168, and the panels below start at 184.
        plate_.banner_->Object().SetBox(Box::TopBand(8, 160, 8));
        plate_.text = &ui::AddText(cell_, Box::TopBand(28, 120, 40), {}, theme::kTitle.Sized(64).Left().OneLine());

        GameObject& rules = ui::AddPanel(cell_, Box::Fill(20, 184, 370, 20), theme::kWell);
        ui::AddText(rules, Box::TopBand(8, 48, 20), LocaraizeText::Ui(UiText::Rules),
                    theme::kCaption.Colored(theme::kPaleGold).Left());
        plate_.detail_ = &ui::AddText(rules, Box::Fill(20, 56, 20, 10), {}, theme::kBody.Sized(36).Left().Top());

        GameObject& side = cell_.AddChild(Box::Fill(720, 184, 20, 20));
        // ShowChallenge recolours this tag's panel by difficulty, so the slate given here is only
        // a start.
        plate_.nanidoText = &theme::AddTag(side, Box::TopBand(0, 66), {}, theme::kSlate);
        GameObject& reward = side.AddChild(Box::Fill(0, 70, 0, 0));
        ui::AddImage(reward, Box::Left(60, 0, 110, 110), theme::normalItemsAtlas(theme::Goods::MagicStone));
        plate_.reward_ = &ui::AddText(reward, Box::Fill(110, 0, 0, 0), {}, theme::kNumber.Sized(56));
        AddClearMark(Box::Center(40, -40, 300, 100));
        plate_.clearMark->rotation = Euler(0, 0, 12);
        return plate_;
    }

    DungeonPlate& Arena() {
        AddNextGlow();
        plate_.text = &ui::AddText(cell_, Box::TopBand(22, 90, 50), {}, theme::kTitle.Sized(72).Left().OneLine());
        plate_.detail_ = &ui::AddText(cell_, Box::Fill(50, 120, 300, 20), {}, theme::kOverScene.Sized(38).Left());
        AddClearMark(Box::Top(80, -62, 200, 72));

        // Added last, to lie over the title and the reward and darken them while the rank is
        // locked.
        GameObject& lock = ui::AddPanel(cell_, Box::Fill(6), ui::PanelStyle::Flat(theme::kNight.WithAlpha(0.6f), 22));
        ui::AddImage(lock, Box::Right(-150, 0, 120, 120), "Ui/Lock");
        plate_.lockSeet_ = &lock;
        return plate_;
    }

private:
    void AddNextGlow() {
        GameObject& glow = ui::AddPanel(cell_, Box::Fill(), {.radius = 24, .shadow = 30, .shadowColor = theme::kGold});
        // The glow swings between 0.3 and 1, 0.9 seconds each way, on unscaled time, so that it
        // goes on when game time stands still.
        Tween::On(glow).Fade(0.3f, 1, 0.9f, Ease::InOutSine).Yoyo().Unscaled();
        plate_.nextMark_ = &glow;
        glow.MoveToFront();
    }

    void AddClearMark(const Box& box) {
        // The tag's text and its panel sit on one object, so switching that off hides both.
        ui::Text& tag = theme::AddTag(cell_, box, Label("dungeon.clear"), theme::kGood.Darker(0.2f));
        plate_.clearMark = &tag.Object();
    }

    GameObject& cell_;
    DungeonPlate& plate_;
};

DungeonPlate& DungeonPlate::BuildTower(GameObject& cell, DungeonControoler& window) {
    return DungeonPlateLayout(cell, window, Kind::Tower, "Banner/Tower").Tower();
}

DungeonPlate& DungeonPlate::BuildChallenge(GameObject& cell, DungeonControoler& window) {
    return DungeonPlateLayout(cell, window, Kind::Challenge, "Banner/Challenge").Challenge();
}

DungeonPlate& DungeonPlate::BuildArena(GameObject& cell, DungeonControoler& window) {
    return DungeonPlateLayout(cell, window, Kind::Arena, "Banner/Arena").Arena();
}

/*
 * Draws framed pictures and rows of stars. AddTile makes a tile's back, picture, frame and mark
 * once, and the Show methods only restyle them, so one tile can be reused for different contents.
 * Each Show method must therefore set or clear whatever an earlier one may have left. Items, orbs
 * and empty slots go through ShowPicture, while ShowUnit sets all the parts itself.
 */
#include "theme/Tile.h"

#include "data/PlayerData.h"
#include "platform/ui/Ui.h"
#include "state/hub/CallSinglton.h"
#include "theme/Marks.h"
#include "theme/Palette.h"

namespace theme {
namespace {

// The whole parent less a share of it on each side.
Box Inset(float share) {
    return {Vec2(share), Vec2(1 - share)};
}

}  // namespace

void Tile::ShowItem(int itemId, int rarity) {
    ShowPicture(Hub().GetSprite(itemId, SpriteType::Item), rarity);
}
void Tile::ShowOrb(int orbId, int rarity) {
    ShowPicture(Hub().GetSprite(orbId, SpriteType::Orb), rarity);
}

void Tile::ShowPicture(Sprite picture, int rarity) {
    back_->style = {reartyBackColor(rarity).Darker(0.45f), reartyBackColor(rarity), 14};
    picture_->sprite = picture;
    picture_->fit = ui::Image::Fit::Contain;
    // Leaves 78% of the tile's width and height to the picture.
    picture_->Object().SetBox(Inset(0.11f));
    frame_->sprite = itemFlameSprite(rarity);
    // Clears the element mark that an earlier ShowUnit may have left.
    mark_->sprite = {};
}

void Tile::ShowUnit(int unitId) {
    const auto unit = PlayerData::UnitDatas[unitId];
    back_->style = ui::PanelStyle::Flat(unitReartyColor(unit[UnitCol::Rarity]), 14);
    picture_->sprite = Hub().GetSprite(unitId, IsUpright() ? SpriteType::UnitLongIcon : SpriteType::UnitIcon);
    picture_->fit = ui::Image::Fit::Cover;
    picture_->Object().SetBox(Box::Fill(Object().ActualSize().x * 0.05f));
    frame_->sprite = unitFlame(unit[UnitCol::Rarity]);
    mark_->sprite = syuzokuMark(unit[UnitCol::Element]);
}

void Tile::ShowEmpty(bool fillable) {
    ShowPicture(fillable ? Sprite("Ui/Add") : Sprite());
    // Must follow ShowPicture, which sets its own backdrop and a larger picture box.
    back_->style = {kNight, kIndigo, 14};
    picture_->Object().SetBox(Inset(0.28f));
}

// Upright means more than 15% higher than wide: a tile 100 wide counts from just above 115.
bool Tile::IsUpright() const {
    return Object().ActualSize().y > Object().ActualSize().x * 1.15f;
}

Tile& AddTile(GameObject& parent, const Box& box) {
    auto& tile = parent.AddChild(box, "Tile").Add<Tile>();
    const float width = tile.Object().ActualSize().x;
    tile.back_ = &ui::AddPanel(tile, Box::Fill(width * 0.04f), {});
    tile.picture_ = &ui::AddImage(tile, {});
    tile.frame_ = &ui::AddImage(tile, Box::Fill());
    tile.frame_->fit = ui::Image::Fit::Stretch;
    const float mark = width * 0.32f;
    tile.mark_ = &ui::AddImage(tile, Box::TopLeft(mark * 0.42f, -mark * 0.42f, mark, mark));
    tile.ShowEmpty(false);
    return tile;
}

void Stars::Show(int rarity, bool withUnlit) {
    // Rarity counts from 0, so rarity 2 without unlit stars shows three; a negative one shows
    // none.
    const int count = withUnlit ? std::ssize(stars_) : std::clamp<int>(rarity + 1, 0, stars_.size());
    const Vec2 size = Object().ActualSize();
    // Stars keep the row's full height and overlap when it is too narrow: five in 300 by 80 stand
    // 60 apart, each 80 wide.
    const float step = std::min(size.y, size.x / stars_.size());
    for (int i = 0; i < std::ssize(stars_); ++i) {
        stars_[i]->sprite = i < count ? startSprite(i <= rarity) : Sprite();
        // Centres the visible stars: three of them stand at -1, 0 and 1 steps.
        stars_[i]->Object().SetBox(Box::Center((i - (count - 1) / 2.f) * step, 0, size.y, size.y));
    }
}

Stars& AddStars(GameObject& parent, const Box& box, int count) {
    auto& row = parent.AddChild(box, "Stars").Add<Stars>();
    for (int i = 0; i < count; ++i) row.stars_.push_back(&ui::AddImage(row, {}));
    return row;
}

}  // namespace theme

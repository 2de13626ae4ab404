/*
 * Lays out one row of the ranking and refills it on demand. Build settles what depends on the
 * place, such as the medal's colour, and ShowPlate what depends on the unit, so a row can take
 * another unit at each opening.
 */
#include "battle/ranking/RankingPlate.h"

#include <fmt/format.h>

#include "data/PlayerData.h"
#include "state/GlobalParam.h"
#include "state/Saved.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

namespace {

constexpr int kUnitRarities = 3;
constexpr std::array kPlaceColours = {Color::Hex(0xffd34d), Color::Hex(0xd8dde8), Color::Hex(0xd08a4a)};

}  // namespace

RankingPlate& RankingPlate::Build(GameObject& parent, const Box& box, int place) {
    GameObject& plate = ui::AddPanel(parent, box, place == 0 ? theme::kGildedPlate : theme::kPlate);
    auto& row = plate.Add<RankingPlate>();
    // Places count from 0: 0 to 2 take a colour from the array, and the check keeps later ones
    // from reading past its end.
    const Color medal = place < std::ssize(kPlaceColours) ? kPlaceColours[place] : theme::kMist;
    ui::AddText(plate, Box::Left(50, 0, 80, 90), std::to_string(place + 1), theme::kTitle.Sized(64).Colored(medal));
    row.icon_ = &theme::AddTile(plate, Box::Left(180, 0, 170, 170));
    // Beside the picture: level and name, then the stars and the damage, then the bar.
    GameObject& column = plate.AddChild(Box::Fill(290, 14, 30, 14));
    row.level_ = &ui::AddText(column, Box::TopLeft(60, -27, 120, 54), {}, theme::kCaption.Left());
    // Stretches with the column: it begins 130 from the left, clear of the level's 120, and ends
    // at the right edge.
    row.name_ = &ui::AddText(column, {{0, 1}, {1, 1}, {65, -27}, {-130, 54}}, {}, theme::kBody.Left().OneLine());
    row.stars_ = &theme::AddStars(column, Box::Left(75, 0, 150, 40), kUnitRarities);
    row.damage_ = &ui::AddText(column, Box::Right(-150, 0, 300, 54), {}, theme::kNumber.Sized(44).Right());
    row.timeBar = &theme::AddBar(column, Box::BottomBand(0, 36), theme::kBad);
    return row;
}

void RankingPlate::ShowPlate(int id, int64_t num, int64_t maxNum) {
    const auto& unit = PlayerData::UnitDatas[id];
    icon_->ShowUnit(id);
    stars_->Show(unit[UnitCol::Rarity]);
    // The saved level counts from 0, so a stored 0 reads "Lv.1".
    level_->SetText(fmt::format("Lv.{}", Saved::UnitLevel(id) + 1));
    name_->SetText(LocaraizeText::UnitName(id));
    damage_->SetText(GlobalParam::GetNum(num));
    // When nobody has dealt damage the bar is empty instead of dividing by zero. 300 against a
    // best of 1200 gives 0.25.
    timeBar->SetValue(maxNum > 0 ? static_cast<float>(static_cast<double>(num) / static_cast<double>(maxNum)) : 0);
}

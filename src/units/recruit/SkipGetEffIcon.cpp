/*
 * Builds a small unit card and switches it between its uses: a draw's result, a newly offered
 * unit, or a chosen unit with its level. Each public call goes through ShowUnit, which sets
 * portrait and stars and clears the tags, and then turns on the tag it needs, if there is one.
 */
#include "units/recruit/SkipGetEffIcon.h"

#include <fmt/format.h>

#include "data/PlayerData.h"
#include "state/Saved.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

namespace {

constexpr int kStars = 3;
constexpr Color kNewColor = Color::Hex(0xe0452f);
constexpr Color kCapColor = Color::Hex(0x2f8fd0);
constexpr Color kTicketColor = Color::Hex(0x3a9a4a);

}  // namespace

SkipGetEffIcon& SkipGetEffIcon::Build(GameObject& parent, const Box& box) {
    GameObject& card = parent.AddChild(box, "Result");
    auto& plate = card.Add<SkipGetEffIcon>();
    // Parts are sized as shares of the card, so one builder serves different boxes: at 290 high a
    // tag is 49.3 high and the star row 40.6.
    const Vec2 size = card.ActualSize();
    plate.icon = &theme::AddTile(card, Box::Fill(0, 0, 0, size.y * 0.16f));
    plate.starObj = &theme::AddStars(card, Box::BottomBand(0, size.y * 0.14f), kStars);
    const float tag = size.y * 0.17f;
    plate.newMark_ = &theme::AddTag(card, Box::Top(0, -tag * 0.3f, size.x * 0.62f, tag), "NEW", kNewColor);
    const Box giftBox = Box::Bottom(0, size.y * 0.24f, size.x * 1.04f, tag);
    plate.cap_ = &theme::AddTag(card, giftBox, {}, kCapColor);
    // Too narrow for the tickets' name: their picture says it.
    plate.tickets_ = &theme::AddTag(card, giftBox, {}, kTicketColor);
    GameObject& pill = plate.tickets_->Object();
    const float side = pill.ActualSize().y * 1.1f;
    ui::AddImage(pill, Box::Left(side * 0.55f, 0, side, side), theme::normalItemsAtlas(theme::Goods::ScoutTicket));
    plate.level_ = &theme::AddTag(card, Box::Bottom(0, size.y * 0.24f, size.x * 0.8f, tag), {}, theme::kSlate);
    return plate;
}

void SkipGetEffIcon::ShowUnit(int id) {
    icon->ShowUnit(id);
    starObj->Show(PlayerData::UnitDatas[id][UnitCol::Rarity], false);
    // Cards are reused, and the cap, ticket and level tags overlap, so whatever an earlier unit
    // showed must go first.
    for (ui::Text* tag : {newMark_, cap_, tickets_, level_}) tag->Object().SetActive(false);
}

void SkipGetEffIcon::ShowIcon(const Tavern::Result& result) {
    ShowUnit(result.unit);
    using Gift = Tavern::Result::Gift;
    // A new unit shows its mark alone, and its amount is not displayed.
    if (result.gift == Gift::NewUnit) return newMark_->Object().SetActive(true);
    const bool cap = result.gift == Gift::LevelCap;
    ui::Text& tag = cap ? *cap_ : *tickets_;
    tag.Object().SetActive(true);
    tag.SetText(cap ? LocaraizeText::Label("recruit.capGift", result.amount) : fmt::format("+{}", result.amount));
}

void SkipGetEffIcon::ShowUnlocked(int id) {
    ShowUnit(id);
}

void SkipGetEffIcon::ShowPremiamIcon(int id) {
    ShowUnit(id);
    level_->Object().SetActive(true);
    // The saved level counts from 0, so a stored 0 reads as Lv.1.
    level_->SetText("Lv." + std::to_string(Saved::UnitLevel(id) + 1));
}

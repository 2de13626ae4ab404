/*
 * Shows one party member on the home stage with a greeting in a balloon, and lets two arrows step
 * through the party. ShowUnit and Step choose a slot, ShowSlot puts up its picture, and
 * ShowUnitText fills the balloon a moment later. slot_ is the place to step from, and
 * tmpShowPartyID_ the unit whose name and words are shown.
 */
#include "home/screen/Showcase.h"

#include "data/UnitPlacement.h"
#include "data/ids/GuideId.h"
#include "home/sound/SoundController.h"
#include "platform/core/Random.h"
#include "state/GlobalParam.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

namespace {

constexpr int kSlots = GlobalParam::kPartySize;
constexpr float kGreetingDelay = 0.1f;
constexpr float kStageHeight = 190;  // Above the screen's centre; about where the face is.

}  // namespace

Showcase& Showcase::Build(GameObject& stage, GameObject& menu) {
    GameObject& root = stage.AddChild(Box::Center(0, kStageHeight, 0, 0), "Showcase");
    auto& self = root.Add<Showcase>();
    // The movements are split over nested objects so that they don't overwrite each other: the
    // root slides and fades in, this one bobs, and the image inside takes the unit's own scale and
    // position.
    GameObject& breath = root.AddChild(Box::Center(0, 0, 0, 0));
    theme::Bob(breath, 14, 2.2f);
    self.unitSprite_ = &ui::AddImage(breath, {});
    self.entrance_ = &Tween::On(root).MoveX(70, 0, 0.3f).Fade(0, 1, 0.2f).Unscaled().Keep();

    ui::AddButton(menu, Box::Center(0, 0, 620, 900), "HomeControoler.ShowUnitText", [&self] { self.ShowUnitText(); });
    const auto addArrow = [&](const Box& box, Sprite arrow, std::string operation, std::function<void()> step) {
        ui::Button& button = ui::AddButton(menu, box, std::move(operation), std::move(step));
        theme::Pulse(ui::AddImage(button, Box::Center(0, 0, 110, 110), arrow));
    };
    addArrow(Box::Left(90, -190, 160, 220), "Ui/ArrowLeft", "HomeControoler.BackUnitButton",
             [&self] { self.BackUnitButton(); });
    addArrow(Box::Right(-90, -190, 160, 220), "Ui/ArrowRight", "HomeControoler.NextUnitButton",
             [&self] { self.NextUnitButton(); });

    self.unitText_ = &theme::AddBalloon(menu, Box::Center(0, kStageHeight + 490, 780, 220));
    self.unitText_->SetStyle(theme::kReading.Sized(40));
    self.unitText_->Object().SetBox(Box::Fill(32, 40, 32, 14));
    self.unitTextWindow_ = self.unitText_->Object().Parent();
    self.charaNameText_ = &theme::AddTag(*self.unitTextWindow_, Box::Top(0, 2, 600, 64), {}, Color::Hex(0x9c2f3c));
    self.unitTextWindow_->SetActive(false);
    theme::EaseInWhenShown(*self.unitTextWindow_);
    return self;
}

void Showcase::ShowUnit() {
    const int slot = Random::Range(0, kSlots);
    // An empty slot, or a player who has not yet seen the battle guide, falls back to slot 0.
    const bool anyone = GlobalParam::PartyUnitID[slot] != kNone && Saved::GuideSeen(GuideId::BattleBasics);
    ShowSlot(anyone ? slot : 0);
}

void Showcase::Step(int direction) {
    for (int moves = 1; moves <= kSlots; ++moves) {
        // Adding kSlots keeps the remainder from going negative: with five slots, one step back
        // from 0 is (0 - 1 + 5) % 5 = 4. The last round comes back to the starting slot, so a
        // party of one shows its member again.
        const int slot = (slot_ + direction * moves + kSlots) % kSlots;
        if (GlobalParam::PartyUnitID[slot] == kNone) continue;
        ShowSlot(slot);
        return Hub().soundController->SoundPlay(Sfx::Button);
    }
}

void Showcase::ShowSlot(int slot) {
    const int unit = GlobalParam::PartyUnitID[slot];
    // Leaves the member on show, and slot_, as they were.
    if (unit == kNone) return;
    slot_ = slot;
    tmpShowPartyID_ = unit;

    const auto& placement = TextData::UnitHomeSpriteData[unit];
    const float scale = placement[PlacementCol::Scale] / 100.f;
    unitSprite_->sprite = Hub().GetSprite(unit, SpriteType::Unit);
    unitSprite_->SetNativeSize();
    // A negative scale mirrors the picture left to right, and the absolute value keeps it upright:
    // -80 in the table gives -0.8 across and 0.8 up.
    unitSprite_->Object().scale = {scale, std::abs(scale), 1};
    unitSprite_->Object().position = {placement[PlacementCol::X], placement[PlacementCol::Y], 0};
    entrance_->Restart();
    Invoke("ShowUnitText", kGreetingDelay, [this] { ShowUnitText(); });
}

void Showcase::ShowUnitText() {
    unitText_->SetText(LocaraizeText::UnitHomeLine(tmpShowPartyID_));
    charaNameText_->SetText(LocaraizeText::UnitName(tmpShowPartyID_));
    // Switched off and on again so that the ease-in plays even when the balloon is already open.
    unitTextWindow_->SetActive(false);
    unitTextWindow_->SetActive(true);
}

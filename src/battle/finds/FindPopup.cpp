/*
 * Shows two separate notices: a window for a found item, orb or material, and a short panel for
 * goods gained. The find methods open the window, fill it and start the routine that slides it out
 * again. The gain panel runs on delayed calls instead, so the two can be on screen together. A new
 * notice reuses the same objects, which is why the methods set the colours, texts and tile again.
 */
#include "battle/finds/FindPopup.h"

#include "data/Table.h"
#include "home/sound/SoundController.h"
#include "platform/tween/Tween.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"
#include "state/records/ItemRecord.h"
#include "state/records/OrbRecord.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

namespace {

// From this rarity on, a find also gets a second sound and sparkles.
constexpr int kShinyRarity = 4;
constexpr float kShownSeconds = 1;
constexpr float kLeaveSeconds = 0.3f;
constexpr float kGainSeconds = 1.5f;
constexpr float kGainLeaveSeconds = 0.25f;
constexpr std::string_view kFullColour = "ff0000";

}  // namespace

// The old routine is stopped first; otherwise the timer of the previous find would slide out and
// hide the window that now shows the new one.
void FindPopup::Open() {
    StopRoutine("offGetItem");
    window_->SetActive(true);
    Tween::KillOn(*window_);
    Tween::On(*window_).MoveX(-700, 0, 0.25f, Ease::OutBack).Fade(0, 1, 0.15f).Unscaled();
}

// Expects Open to have run and the tile to hold its picture already; it adds the sounds, name and
// colours and starts the timer.
void FindPopup::ShowKept(int rarity, const std::string& name) {
    auto& sound = *Hub().soundController;
    sound.SoundPlay(Sfx::ItemPopup);
    if (rarity >= kShinyRarity) {
        sound.SoundPlay(Sfx::TreasureWindow);
        theme::Sparkle(tile_->Object(), 200);
    }
    // An earlier message about a full bag may have left the tile switched off.
    tile_->Object().SetActive(true);
    name_->SetText(name);
    name_->SetColor(theme::reartyColor(rarity).Lighter(0.65f));
    back_->color = theme::reartyBackColor(rarity).Lighter(0.5f);
    StartRoutine("offGetItem", OffGetItem());
}

// A res of kNone means that the find was not kept, so the message that no more can be carried
// replaces its name and picture.
void FindPopup::ShowItem(const ItemRecord& item, int res) {
    Open();
    if (res == kNone) {
        Hub().soundController->SoundPlay(Sfx::Refuse);
        tile_->Object().SetActive(false);
        name_->SetText(LocaraizeText::Colored(LocaraizeText::Ui(UiText::CannotCarryMoreItems), kFullColour));
        name_->SetColor(theme::kCream);
        back_->color = kWhite;
        StartRoutine("offGetItem", OffGetItem());
        return;
    }
    tile_->ShowItem(item.ID, item.rearty);
    ShowKept(item.rearty, LocaraizeText::ItemName(item.ID));
}

void FindPopup::ShowOrb(const OrbRecord& orb, int res) {
    // An orb without room gives the same message as an item. The empty record is fine here,
    // because ShowItem returns before reading it.
    if (res == kNone) return ShowItem({}, kNone);
    Open();
    tile_->ShowOrb(orb.ID, orb.rearty);
    ShowKept(orb.rearty, LocaraizeText::OrbName(orb.ID));
}

void FindPopup::ShowMaterial(int materialKind) {
    Open();
    Hub().soundController->SoundPlay(Sfx::ItemPopup);
    tile_->Object().SetActive(true);
    tile_->ShowPicture(theme::sozaiSprite(materialKind));
    name_->SetText(LocaraizeText::SozaiName(materialKind));
    // Materials have no rarity colours, so plain ones replace whatever the last find left.
    name_->SetColor(theme::kCream);
    back_->color = kWhite;
    StartRoutine("offGetItem", OffGetItem());
}

// The first second includes the slide-in of 0.25. The window starts to leave at 1 second and is
// switched off at 1.3, once it has slid out.
Routine FindPopup::OffGetItem() {
    co_await WaitSeconds(kShownSeconds);
    Tween::On(*window_).MoveX(0, -700, kLeaveSeconds, Ease::InQuad).Unscaled();
    co_await WaitSeconds(kLeaveSeconds);
    window_->SetActive(false);
}

void FindPopup::ShowGain(int goods, int64_t num) {
    gain_->SetActive(true);
    Tween::KillOn(*gain_);
    Tween::On(*gain_).Scale(0.5f, 1, 0.3f, Ease::OutBack).Fade(0, 1, 0.2f);
    gainIcon_->sprite = theme::normalItemsAtlas(goods);
    gainText_->SetText("+" + GlobalParam::GetNum(num));
    // A second gain restarts the wait: if it comes 1 second after the first, the panel starts to
    // leave at 2.5 seconds, not 1.5.
    CancelInvoke("HideInfo");
    Invoke("HideInfo", kGainSeconds, [this] { HideInfo(); });
}

void FindPopup::HideInfo() {
    Tween::On(*gain_).Scale(1, 0.6f, kGainLeaveSeconds, Ease::InQuad).Fade(1, 0, kGainLeaveSeconds);
    CancelInvoke("HideInfoObj");
    // Switching off waits for the shrink and fade to finish, so a single gain is on screen for
    // 1.75 seconds in all.
    Invoke("HideInfoObj", kGainLeaveSeconds, [this] { gain_->SetActive(false); });
}

// The find's window slides in at the left, under the enemy; the gain rises in the middle of the screen.
class FindPopupLayout {
public:
    static FindPopup& Build(GameObject& canvas) {
        GameObject& root = canvas.AddChild(Box::Fill(), "Finds");
        auto& popup = root.Add<FindPopup>();
        // The window slides within a holder, which keeps its place.
        GameObject& holder = root.AddChild(Box::TopLeft(330, -760, 620, 170));
        GameObject& window = holder.AddChild(Box::Fill());
        popup.window_ = &window;
        // The panel sits on the window object itself, so setting back_'s colour tints the whole
        // plate behind the tile and the name.
        popup.back_ = &window.Add<ui::Panel>(theme::kGildedPlate);
        popup.tile_ = &theme::AddTile(window, Box::Left(85, 0, 140, 140));
        popup.name_ = &ui::AddText(window, Box::Fill(170, 14, 20, 14), {}, theme::kBody.Left().Sized(40));
        window.SetActive(false);

        GameObject& gain = ui::AddPanel(root, Box::Center(0, -60, 520, 150), theme::kGildedPlate);
        popup.gain_ = &gain;
        popup.gainIcon_ = &ui::AddImage(gain, Box::Left(90, 0, 120, 120));
        popup.gainText_ = &ui::AddText(gain, Box::Fill(170, 0, 30, 0), {}, theme::kNumber.Sized(64).Left());
        gain.SetActive(false);
        return popup;
    }
};

FindPopup& FindPopup::Build(GameObject& canvas) {
    return FindPopupLayout::Build(canvas);
}

/*
 * Raises the numbers of damage and healing from a fixed pool of text objects. Show picks a point,
 * colour and size from who was hit and how, finds a start clear of the numbers still flying and of
 * the slot's window, and lets a tween lift and fade the text. The tween's end switches the object
 * off, and that active state is what InFlight goes by. `pool_` and `flights_` run in parallel, so
 * an index means the same popup in both.
 */
#include "battle/combat/DamagePopups.h"

#include <array>

#include "battle/combat/BattleFanction.h"
#include "data/EnemyData.h"
#include "field/slot/SlotScript.h"
#include "platform/core/Random.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/Time.h"
#include "state/GetState.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"
#include "theme/Theme.h"

using GP = GlobalParam;

namespace {

constexpr int kPoolSize = 32;
constexpr float kPartyPopupHeight = 560;  // above the bottom of the screen, over the party's HP bar
constexpr float kLifetime = PopupFlight::kLifetime;

// By the element of the blow; 3 is the red of what the party suffers, 5 the dark coin's, 6 poison.
constexpr std::array<Color, 7> kHitColors{Color::Hex(0xff8a4c), Color::Hex(0x74ccff), Color::Hex(0x8cf07c),
                                          Color::Hex(0xff4f4f), Color::Hex(0xd39bff), Color::Hex(0xffd84a),
                                          Color::Hex(0xc77dff)};
constexpr int kPartyHurtColor = 3;
constexpr int kDarkCoinColor = 4;
constexpr Color kHealColor = Color::Hex(0x7dffa0);

Vec2 EnemyPoint() {
    // The enemy stands in the world and the numbers on the canvas, so its anchor is projected
    // through the camera; without a camera a fixed point serves.
    if (const Camera* camera = Camera::Main()) return camera->ToCanvas(BattleFanction::effPos(EffectAnchor::Enemy));
    return {0, 380};
}

Vec2 PartyPoint() {
    // The canvas has its origin in the middle: at a height of 1920 the bottom is -960, and the
    // point lies at -400.
    return {0, -Screen::CanvasSize().y / 2 + kPartyPopupHeight};
}

// Where a number appears: a point and a random shift from it, which reaches at most `spreadTop` above it.
struct Spot {
    Vec2 point;
    Vec2 shift{0};
    float spreadTop = 0;
};

Spot NearParty() {
    return {PartyPoint(), {Random::Cosmetic(-50, 50), Random::Cosmetic(0, 20)}, 20};
}

// The Fate Slot's reels, while they show, are not to be hidden by numbers.
std::optional<ui::Area> KeepOut() {
    if (const SettingManerger* hub = CallSinglton::setting; hub && hub->slotScript) return hub->slotScript->Covers();
    return std::nullopt;
}

}  // namespace

DamagePopups& DamagePopups::Build(GameObject& canvas) {
    GameObject& layer = canvas.AddChild(Box::Fill(), "DamagePopups");
    auto& popups = layer.Add<DamagePopups>();
    for (int i = 0; i < kPoolSize; ++i) {
        ui::Text& text = ui::AddText(layer, Box::Center(0, 0, 520, 110), {}, theme::kNumber.Sized(64).Outlined(6));
        text.Object().SetActive(false);
        popups.pool_.push_back(&text);
    }
    popups.flights_.resize(popups.pool_.size());
    return popups;
}

std::vector<PopupFlight> DamagePopups::InFlight() const {
    std::vector<PopupFlight> flying;
    for (size_t i = 0; i < pool_.size(); ++i)
        if (pool_[i]->Object().IsActive()) flying.push_back(flights_[i]);
    return flying;
}

void DamagePopups::Show(int64_t damage, int zokusei, bool playerFlg) {
    // This silences the party's heals as well as its blows; what the party suffers still shows.
    if (GP::textDontShowFlg && playerFlg) return;
    Spot spot;
    Color color = kHealColor;
    float scale = 1;
    float rise = 100;
    if (zokusei == PopupKind::Heal) {
        spot = playerFlg ? NearParty() : Spot{EnemyPoint()};
    } else {
        // In a demo battle heals alone raise numbers, as they were sorted out above.
        if (GP::demoBattleFlg) return;
        if (playerFlg) {
            spot = {EnemyPoint(), {Random::Cosmetic(-100, 100), Random::Cosmetic(-100, 100)}, 100};
            const int enemyElement = GP::enemyID == kNone ? 0 : EnemyData::EnemyDatas[GP::enemyID][EnemyCol::Element];
            scale = 1 + GetState::ZokuseBairitu(zokusei, enemyElement, kNone);
            rise = 50;
            // The special attribute lies outside the colour table and gets its own entry; any
            // other value is clamped to the table's indexes 0 to 6.
            const int hue = zokusei == GetState::kSpecialAttribute ? kDarkCoinColor : std::clamp(zokusei, 0, 6);
            color = kHitColors[static_cast<size_t>(hue)];
        } else {
            spot = NearParty();
            scale = 1.5f;
            rise = 200;
            color = kHitColors[kPartyHurtColor];
        }
    }
    // Copied before the entry at next_ is rewritten, so the new number is never weighed against
    // itself.
    const std::vector<PopupFlight> inFlight = InFlight();
    PopupFlight& flight = flights_[next_];
    ui::Text& text = *pool_[next_];
    // The pool is used as a ring: a 33rd number while 32 are flying takes over the oldest.
    next_ = (next_ + 1) % pool_.size();
    GameObject& object = text.Object();
    // A flight still running on a reused text would go on moving it, and its OnComplete would hide
    // the new number too early.
    Tween::KillOn(object);
    text.SetText(GlobalParam::GetNum(damage));
    text.SetColor(color);
    // The party's blows climb 110 + 50 * 0.6 = 140, heals 170 and the party's own losses 230.
    const float climb = 110 + rise * 0.6f;
    // A trial flight from the highest start the shift allows. What DropBeneath finds for it
    // therefore holds for the whole spread, and no upward shift brings a number back over the
    // window.
    flight = {spot.point + Vec2(0, spot.spreadTop), climb, text.Layout().extent * scale, Time::RealNow()};
    // While a window covers the point, the point moves beneath it, and the shifts still spread the numbers.
    const std::optional<ui::Area> keepOut = KeepOut();
    if (keepOut) spot.point.y -= DropBeneath(flight, *keepOut);
    flight.from = spot.point + spot.shift;
    // Now the flight has its real start, which is moved again if it would cross another number,
    // the window or the canvas edge.
    flight.from = ClearStart(flight, inFlight, keepOut, ui::Area::Around(Vec2(0), Screen::CanvasSize()));
    const Vec2 place = flight.from;
    object.SetActive(true);
    object.alpha = 1;
    object.MoveToFront();
    Tween::On(object)
        .Move(Vec3(place, 0), Vec3(place.x, place.y + climb, 0), kLifetime, Ease::OutCubic)
        .Scale(scale * PopupFlight::kPop, scale, PopupFlight::kPopSeconds, Ease::OutBack)
        .At(PopupFlight::kFadeFrom)
        .Fade(1, 0, kLifetime - PopupFlight::kFadeFrom, Ease::InQuad)
        .Unscaled()
        .OnComplete([&object] { object.SetActive(false); });
}

void BattleFanction::ShowDamageText(int64_t damage, int zokusei, bool playerFlg) {
    popups_.Show(damage, zokusei, playerFlg);
}

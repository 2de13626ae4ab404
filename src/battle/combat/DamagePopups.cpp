#include "battle/combat/DamagePopups.h"

#include <array>

#include "battle/combat/BattleFanction.h"
#include "data/EnemyData.h"
#include "platform/core/Random.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "state/GetState.h"
#include "state/GlobalParam.h"
#include "theme/Theme.h"

using GP = GlobalParam;

namespace {

constexpr int kPoolSize = 32;
constexpr float kPartyPopupHeight = 560;  // above the bottom of the screen, over the party's HP bar
constexpr float kLifetime = 0.9f;

// By the element of the blow; 3 is the red of what the party suffers, 5 the dark coin's, 6 poison.
constexpr std::array<Color, 7> kHitColors{Color::Hex(0xff8a4c), Color::Hex(0x74ccff), Color::Hex(0x8cf07c),
                                          Color::Hex(0xff4f4f), Color::Hex(0xd39bff), Color::Hex(0xffd84a),
                                          Color::Hex(0xc77dff)};
constexpr int kPartyHurtColor = 3;
constexpr int kDarkCoinColor = 4;
constexpr Color kHealColor = Color::Hex(0x7dffa0);

Vec2 EnemyPoint() {
    if (const Camera* camera = Camera::Main()) return camera->ToCanvas(BattleFanction::effPos(EffectAnchor::Enemy));
    return {0, 380};
}

Vec2 PartyPoint() {
    return {0, -Screen::CanvasSize().y / 2 + kPartyPopupHeight};
}

Vec2 NearParty() {
    return PartyPoint() + Vec2(Random::Cosmetic(-50, 50), Random::Cosmetic(0, 20));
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
    return popups;
}

ui::Text& DamagePopups::Next() {
    ui::Text& text = *pool_[next_];
    next_ = (next_ + 1) % pool_.size();
    return text;
}

void DamagePopups::Show(int64_t damage, int zokusei, bool playerFlg) {
    if (GP::textDontShowFlg && playerFlg) return;
    Vec2 place;
    Color color = kHealColor;
    float scale = 1;
    float rise = 100;
    if (zokusei == PopupKind::Heal) {
        place = playerFlg ? NearParty() : EnemyPoint();
    } else {
        if (GP::demoBattleFlg) return;
        if (playerFlg) {
            place = EnemyPoint() + Vec2(Random::Cosmetic(-100, 100), Random::Cosmetic(-100, 100));
            const int enemyElement = GP::enemyID == kNone ? 0 : EnemyData::EnemyDatas[GP::enemyID][EnemyCol::Element];
            scale = 1 + GetState::ZokuseBairitu(zokusei, enemyElement, kNone);
            rise = 50;
            const int hue = zokusei == GetState::kSpecialAttribute ? kDarkCoinColor : std::clamp(zokusei, 0, 6);
            color = kHitColors[static_cast<size_t>(hue)];
        } else {
            place = NearParty();
            scale = 1.5f;
            rise = 200;
            color = kHitColors[kPartyHurtColor];
        }
    }
    ui::Text& text = Next();
    GameObject& object = text.Object();
    Tween::KillOn(object);
    object.SetActive(true);
    object.alpha = 1;
    object.MoveToFront();
    text.SetText(GlobalParam::GetNum(damage));
    text.SetColor(color);
    const float climb = 110 + rise * 0.6f;
    Tween::On(object)
        .Move(Vec3(place, 0), Vec3(place.x, place.y + climb, 0), kLifetime, Ease::OutCubic)
        .Scale(scale * 1.6f, scale, 0.16f, Ease::OutBack)
        .At(kLifetime * 0.55f)
        .Fade(1, 0, kLifetime * 0.45f, Ease::InQuad)
        .Unscaled()
        .OnComplete([&object] { object.SetActive(false); });
}

void BattleFanction::ShowDamageText(int64_t damage, int zokusei, bool playerFlg) {
    popups_.Show(damage, zokusei, playerFlg);
}

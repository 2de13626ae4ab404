#include "field/look/EnemyPicture.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "data/EnemyData.h"
#include "platform/render/mesh/MeshBuilder.h"
#include "platform/render/world/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "state/GlobalParam.h"

namespace {

// The enemy's picture stands on the dais facing the camera, as high as its placement row says: brutes this high and
// runts down to a share of it. A boss stands taller, as much as the room shows below the enemy's HP bar. The shadow
// follows the row too, and a row without one hovers.
constexpr float kHeight = 2.7f;
constexpr float kBossHeight = 3;
constexpr float kLargeScale = 0.34f;
constexpr float kSmallestShare = 0.75f;
constexpr float kShadowWidth = 0.55f;
constexpr float kShadowDepth = 0.3f;
// The picture's art stands on a little ground of its own below its lower edge.
constexpr float kFootRoom = 0.06f;
constexpr float kBreathRate = 2.2f;  // radians a second
constexpr float kBreathDepth = 0.018f;
constexpr float kFlashFade = 5;        // per second
constexpr float kRiseSeconds = 0.35f;  // as it appears
constexpr Color kTorchlight = Color::Hex(0xfff0e0);
constexpr Color kDaylight = kWhite;
constexpr Color kIce = Color::Hex(0x9cd8ff);

}  // namespace

void EnemyPicture::OnCreate() {
    using EnemyData::EnemyGraficDatas;
    const bool placed = EnemyGraficDatas.Has(pictureId_);
    const float scale = placed ? EnemyGraficDatas[pictureId_][EnemyGraficCol::ScaleZ] : kLargeScale;
    const float height =
        GlobalParam::bossFlg ? kBossHeight : kHeight * std::clamp(scale / kLargeScale, kSmallestShare, 1.f);
    body_ = Object().AddChild("Picture");
    body_->rotation = Euler(0, -90, 0);
    MeshBuilder sheet;
    sheet.At({0, height / 2 - kFootRoom * height, 0}).Sheet({height, height}, {4, 4});
    image_ = body_->Add<MeshRenderer>(sheet.Build(), Material{.picture = fmt::format("Enemy/Enemy_{}", pictureId_),
                                                              .shading = Material::Shading::Unlit,
                                                              .blend = Material::Blend::Alpha});

    const float shadowScale = placed ? EnemyGraficDatas[pictureId_][EnemyGraficCol::ShadowScaleX] : 1;
    if (shadowScale <= 0) return;
    GameObject& shadow = Object().AddChild("Shadow");
    shadow.position = {0, 0.01f, placed ? EnemyGraficDatas[pictureId_][EnemyGraficCol::ShadowX] : 0};
    shadow.rotation = Euler(-90, 0, 0);
    MeshBuilder disc;
    disc.With({kBlack, 0, 0}).Sheet({height * kShadowWidth * std::min(shadowScale, 1.f), height * kShadowDepth});
    auto& shade = shadow.Add<MeshRenderer>(
        disc.Build(),
        Material{.picture = "Effect/Glow", .shading = Material::Shading::Unlit, .blend = Material::Blend::Alpha});
    shade.tint = kBlack.WithAlpha(0.55f);
}

void EnemyPicture::Flash() {
    flash_ = 1;
}

void EnemyPicture::OnUpdate() {
    if (!body_ || !image_) return;
    const float delta = Time::Delta();
    age_ += delta;
    if (!frozen_) breath_ += delta * kBreathRate;
    flash_ = std::max(0.f, flash_ - delta * kFlashFade);
    const float rise = std::min(1.f, age_ / kRiseSeconds);
    const float swell = kBreathDepth * std::sin(breath_);
    body_->scale = Vec3(1 - swell * 0.5f, (1 + swell) * rise, 1);
    const Color light = light_ == Light::Torches ? kTorchlight : kDaylight;
    image_->tint = frozen_ ? kIce : light;
    image_->emission = kWhite.Mixed(kBlack, 1 - flash_ * 0.8f);
}

/*
 * Counts a fuse on the shot clock, makes the object blink, and removes the field objects around it
 * when it explodes.
 */
#include "field/gimmicks/BomScript.h"

#include <cmath>

#include "battle/hud/GameView.h"
#include "field/FieldTags.h"
#include "field/look/Effects.h"
#include "field/look/ObjectLook.h"
#include "field/objects/CoinEffect.h"
#include "field/pools/PoolManerger.h"
#include "platform/physics/Physics.h"
#include "platform/render/world/MeshRenderer.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"

void BomScript::OnCreate() {
    bombRenderer = Object().Get<MeshRenderer>();
    bomCount = GlobalParam::charengeDungeonCount - kFuseShots;
}

void BomScript::OnUpdate() {
    if (bomFgl) return;
    // The clock falls: a bomb made at 100 has bomCount 94, blinks from 94 and explodes at 93.
    if (GlobalParam::charengeDungeonCount < bomCount) return Explode();
    if (GlobalParam::charengeDungeonCount == bomCount) blinking_ = true;
    if (blinking_ && bombRenderer) {
        const float t = static_cast<float>(Time::Now()) * kFlashSpeed;
        // A wave between 0 and 1: t = 80 gives 0, 80.5 gives 0.5 and 81 gives 1. With kFlashSpeed
        // 8, one blink takes 0.25 seconds.
        const float p = 1 - std::abs(t - 2 * std::floor(t / 2) - 1);
        ObjectLook::Redden(*bombRenderer, p);
    }
}

void BomScript::Explode() {
    bomFgl = true;
    const Vec3 centre = Object().WorldPosition();
    Effects::Play(EffectId::Explosion, centre);
    GameView::CameraShake();
    for (GameObject* object : Physics::OverlapSphere(centre, kRadius, FieldLayer::kObjects)) {
        auto* effect = object->Get<CoinEffect>();
        // Things without a CoinEffect, or no longer on the field, are left alone.
        if (!effect || !effect->IsOnField()) continue;
        if (Hub().Pool) Hub().Pool->InstangeObj8(object->WorldPosition());
        effect->removeCoin();
    }
    Object().Destroy();
}

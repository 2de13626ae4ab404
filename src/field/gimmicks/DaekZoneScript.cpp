/*
 * Runs two hazards that live by the shot clock, GP::charengeDungeonCount, as it counts down. On
 * creation each turns its count from a number of shots into the clock value at which it ends. The
 * first sweeps to and fro, swallowing coins in flight and hurting the player; the second stands
 * still, and coins that strike it raise count, so that the clock reaches it sooner.
 */
#include "field/gimmicks/DaekZoneScript.h"

#include <cmath>

#include "battle/combat/BattleFanction.h"
#include "battle/hud/GameView.h"
#include "field/look/Effects.h"
#include "field/objects/CoinEffect.h"
#include "field/pools/PoolManerger.h"
#include "home/sound/SoundController.h"
#include "state/Arithmetic.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"

namespace {

using GP = GlobalParam;

constexpr float kArrivalSeconds = 0.35f;
constexpr float kVanishHeight = 0.6f;

// Rises from 0 to 1 and falls back, with a period of 2: 0.5 gives 0.5, 1 gives 1, 1.5 gives 0.5.
// Because floor rounds down, the wave also holds for negative t.
float PingPong(float t) {
    return 1 - std::abs(t - 2 * std::floor(t / 2) - 1);
}

}  // namespace

void DaekZoneScript::OnCreate() {
    const Vec3 place = Object().WorldPosition();
    basePos = {place.x, place.y, 0};
    Object().SetWorldPosition(basePos);
    // PingPong(-1) is 1, so the sweep starts at zMax and reaches zMin one duration later.
    time = -duration;
    count = GP::charengeDungeonCount - count;
}

void DaekZoneScript::OnUpdate() {
    if (GP::charengeDungeonCount == count) return Vanish();
    time += Time::Delta();
    Object().SetWorldPosition({basePos.x, basePos.y, zMin + (zMax - zMin) * PingPong(time / duration)});
}

void DaekZoneScript::OnTriggerEnter(GameObject& other) {
    auto* swallowed = other.Get<CoinEffect>();
    if (!swallowed || !swallowed->IsOnField() || swallowed->didLand) return;
    const Vec3 at = other.WorldPosition();
    swallowed->removeCoin();
    // Outside the GAME step the coin is still removed, but it costs no health and does not count
    // toward kMostSwallowed.
    if (GP::nowStep != STEP::GAME) return;
    SettingManerger& hub = Hub();
    const int64_t damage = ToInt64(static_cast<float>(GP::PlayerMaxHP) * kHurt);
    if (BattleFanction* battle = hub.battleFanction) {
        battle->SetPlayerDamage(damage, true);
        battle->CheckDefeat();
        battle->ShowDamageText(damage, PopupKind::Poison, false);
    }
    GameView::CameraShake();
    if (hub.Pool) hub.Pool->InstangeObj1(at);
    if (hub.soundController) hub.soundController->SoundPlay(Sfx::HarmfulCaught);
    if (++hitCount >= kMostSwallowed) Vanish();
}

void DaekZoneScript::Vanish() {
    // The last swallowed coin and the clock can both end the zone; this keeps the effect from
    // playing twice.
    if (Object().IsDoomed()) return;
    if (Hub().Pool) Hub().Pool->InstangeObj8(Object().WorldPosition());
    Object().Destroy();
}

void traidentScript::OnCreate() {
    count = GP::charengeDungeonCount - count;
    Invoke("DellObjFarst", kArrivalSeconds, [this] {
        if (dellObj) dellObj->Destroy();
    });
}

void traidentScript::OnUpdate() {
    // Created at a clock of 100, it has a count of 75 and goes when the clock reads 75; after one
    // strike it goes at 76.
    if (GP::charengeDungeonCount > count || Object().IsDoomed()) return;
    Effects::Play(EffectId::Destruction, Object().WorldPosition() + Vec3(0, kVanishHeight, 0));
    Object().Destroy();
}

void traidentScript::OnCollisionEnter(GameObject& other) {
    auto* struck = other.Get<CoinEffect>();
    if (!struck || struck->didLand) return;
    ++count;
    if (Hub().Pool) Hub().Pool->InstangeObj0(other.WorldPosition());
}

/*
 * Floats a target about and turns a coin's hit into a shower of random objects. OnCreate adds the
 * body and starts a timer for its life; OnUpdate steers it until OnCollisionEnter sets deadFlg and
 * starts Dead. That routine places the pieces one after another, then destroys the target. Without
 * a hit, DestroyObj lets it fade.
 */
#include "field/gimmicks/BunasTagetObj.h"

#include <cmath>

#include "data/ids/ObjectId.h"
#include "field/FieldTags.h"
#include "field/look/Effects.h"
#include "field/look/GimmickLook.h"
#include "field/objects/CoinManager.h"
#include "home/sound/SoundController.h"
#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/world/ParticleSystem.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"

namespace {

constexpr float kSway = 2.5f;
constexpr float kBob = 0.5f;
constexpr int kLeastLife = 10, kMostLife = 16;  // whole seconds, the last not included
constexpr float kFadeSeconds = 2;
constexpr float kBetweenPieces = 0.1f;
constexpr float kTumble = 2.5f;

// Three to six pieces: 30 % three, 40 % four, 20 % five, 10 % six.
int Pieces() {
    const int r = Random::Range(0, 100);
    return r < 10 ? 6 : r < 30 ? 5 : r < 70 ? 4 : 3;
}

// Two rolls: a picks the group, b the object in it. The groups are gold chest 1 %, treasure box 9
// %, jewels 20 %, coins 35 % and potions 35 %, so a Gem comes up in 20 % of 20 %, or 4 %.
int GetObjID() {
    const int a = Random::Range(0, 100);
    if (a == 0) return ObjectId::GoldChest;
    if (a < 10) return ObjectId::TreasureBox;
    const int b = Random::Range(0, 100);
    if (a < 30) return b < 20 ? ObjectId::Gem : b < 50 ? ObjectId::MidJewel : ObjectId::SmallJewel;
    if (a < 65) {
        if (b < 15) return ObjectId::AllCoin;
        // The upper end is left out, so this draws from FireCoin to the id just before AllCoin. An
        // id added between the two joins the draw.
        return b < 45 ? Random::Range(ObjectId::FireCoin, ObjectId::AllCoin) : ObjectId::NormalCoin;
    }
    return b < 20 ? ObjectId::HiPotion : ObjectId::Potion;
}

}  // namespace

BunasTagetObj& BunasTagetObj::Create(Vec3 position) {
    GameObject& object = GameObject::Create("BonusTarget");
    object.position = position;
    return object.Add<BunasTagetObj>();
}

void BunasTagetObj::OnCreate() {
    GameObject& object = Object();
    moveSpeed = Random::Range(0, 2) == 1 ? -kSway : kSway;
    object.position.z = 0;
    originalPos = object.position;
    rb = object.Add<RigidBody>(RigidBody::Kind::Kinematic, Collider::Sphere(GimmickLook::kBonusTargetRadius));
    look_ = object.AddChild("Look");
    GimmickLook::AddBonusTarget(*look_);
    Invoke("DestroyObj", static_cast<float>(Random::Range(kLeastLife, kMostLife)), [this] { DestroyObj(); });
}

void BunasTagetObj::OnUpdate() {
    if (deadFlg || !rb) return;
    timeTracker += Time::Delta();
    const Vec3 o = originalPos, c = rb->Position();
    const float t = timeTracker;
    // Each update goes half the way to a moving point, offset from originalPos by 0.5 * cos(t) in
    // y and -moveSpeed * sin(t / 3) in z. Toward a z offset of -1 the body goes from 0 to -0.5,
    // then to -0.75.
    rb->MovePosition({o.x + (c.x - o.x) / 2, o.y + (c.y - o.y + kBob * std::cos(t)) / 2,
                      o.z + (c.z - o.z - moveSpeed * std::sin(t / 3)) / 2});
}

void BunasTagetObj::OnCollisionEnter(GameObject& other) {
    if (deadFlg || other.tag != FieldTag::kCoin || GlobalParam::nowStep != STEP::GAME) return;
    hitVec = rb->Position();
    rb->SetEnabled(false);
    // Stops the steering in OnUpdate and keeps a second coin from starting another burst.
    deadFlg = true;
    StartRoutine("Dead", Dead());
    if (SoundController* sound = Hub().soundController) sound->SoundPlay(Sfx::BonusTargetHit);
}

Routine BunasTagetObj::Dead() {
    Effects::Play(EffectId::BonusBurst, hitVec);
    if (look_) look_->SetActive(false);
    const int pieces = Pieces();
    for (int i = 0; i < pieces; ++i) {
        // Asked anew for each piece, since those already placed take up room. Without room the
        // piece is dropped, and its wait with it.
        if (!CoinManager::HasRoom()) continue;
        GameObject& piece = Hub().coinManager->Place(GetObjID(), hitVec, kNoRotation);
        if (auto* body = piece.Get<RigidBody>()) {
            body->SetVelocity({-1, Random::Range(0.f, 1.f), Random::Range(-1.1f, 1.1f)});
            body->AddTorque(
                {Random::Range(-kTumble, kTumble), Random::Range(-kTumble, kTumble), Random::Range(-kTumble, kTumble)});
        }
        co_await WaitSeconds(kBetweenPieces);
    }
    Object().Destroy();
}

void BunasTagetObj::DestroyObj() {
    ParticleSystem::StopAll(Object());
    // A burst begun before the timer ran out still finishes: six pieces take about 0.6 seconds,
    // the fade 2.
    Object().DestroyAfter(kFadeSeconds);
}

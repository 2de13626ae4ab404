/*
 * Sets up one pool for each family of effects and each attack, and places coins and effects from
 * them. Coins come from the separate coin pool in the hub and are dressed and registered on each
 * use. Effects pass through Embellish, which drops them in low-effect mode, and the busiest ones
 * first through GapAllows. A null result therefore means that nothing was placed, and callers must
 * expect it.
 */
#include "field/pools/PoolManerger.h"

#include "field/look/ObjectLook.h"
#include "field/objects/CoinEffect.h"
#include "field/pools/PoolAtache.h"
#include "field/pools/PooledCoin.h"
#include "home/sound/SoundController.h"
#include "platform/physics/RigidBody.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"

namespace {

// The least time between two effects of the families that have a gap.
constexpr double kSparkGap = 0.1;
constexpr double kGoodCatchGap = 0.02;
constexpr double kAttackGap = 0.05;

// The order is that of PoolManerger::Family. None gives a pool without a template, which places
// nothing until one is set.
constexpr std::array<int, PoolManerger::FamilyCount> kFamilyEffects{
    EffectId::HitSpark,   EffectId::GoodCatch,     EffectId::None,       EffectId::None,        EffectId::BadCatch,
    EffectId::SpikeBlast, EffectId::CriticalCatch, EffectId::Conversion, EffectId::Destruction, EffectId::Heal};

GenericPool& MakePool(GameObject& parent, int effectId) {
    GameObject& family = parent.AddChild("EffectPool");
    auto& pool = family.Add<GenericPool>();
    if (effectId != EffectId::None) {
        // The lambda outlives this call. It refers to the family object, which carries the pool
        // itself, and copies effectId.
        pool.PooledObject = [&family, effectId]() -> PoolableObject& {
            GameObject& effect = family.AddChild("Effect");
            Effects::Add(effect, effectId);
            return effect.Add<PoolAtache>(Effects::Seconds(effectId));
        };
    }
    return pool;
}

// True when the gap since the last effect of the family has passed, and starts the next one.
bool GapAllows(double& until, double gap) {
    // A refused call does not move the limit: with a gap of 0.1, an effect at 5.00 blocks one at
    // 5.05, and one at 5.10 may show.
    if (Time::Now() < until) return false;
    until = Time::Now() + gap;
    return true;
}

}  // namespace

PoolManerger& PoolManerger::Create(GameObject& parent) {
    GameObject& object = parent.AddChild("Pools");
    auto& pools = object.Add<PoolManerger>();
    for (int family = 0; family < FamilyCount; ++family) {
        pools.genericPoolObj[family] = MakePool(object, kFamilyEffects[family]);
    }
    for (int attack = 0; attack < EffectId::AttackCount; ++attack) {
        // Attack effects are numbered from 0, so the index serves as the effect id as well.
        pools.genericPoolAttackObj[attack] = MakePool(object, attack);
    }
    return pools;
}

GameObject& PoolManerger::InstangeObj_Coin(Vec3 position, Quat rotation, int objectId) {
    // Get has already switched the body on and stopped it. An empty pool grows, or throws if it is
    // not expandable.
    PooledCoin& coin = Hub().coinPool->Get();
    GameObject& object = coin.Object();
    object.name = ObjectLook::NameOf(objectId);
    ObjectLook::Dress(object, objectId);
    auto& effect = *object.Get<CoinEffect>();
    effect.Register(objectId);
    object.SetWorldPosition(position);
    object.SetWorldRotation(rotation);
    return object;
}

GameObject* PoolManerger::Place(GenericPool& pool, Vec3 position) {
    PoolableObject* effect = pool.Place(position);
    return effect ? &effect->Object() : nullptr;
}

GameObject* PoolManerger::Embellish(GenericPool& pool, Vec3 position) {
    return GlobalParam::lowEffFlg ? nullptr : Place(pool, position);
}

GameObject* PoolManerger::InstangeObj0(Vec3 position) {
    // The gap covers the sound too. The sound comes before the low-effect test, so it can play
    // although null is returned.
    if (!GapAllows(Time_0, kSparkGap)) return nullptr;
    if (SoundController* sound = Hub().soundController) sound->SoundPlay(Sfx::HitSpark);
    return Embellish(*genericPoolObj[HitSpark], position);
}

GameObject* PoolManerger::InstangeObj2(Vec3 position) {
    if (!GapAllows(Time_1, kGoodCatchGap)) return nullptr;
    return Embellish(*genericPoolObj[GoodCatch], position);
}

GameObject* PoolManerger::InstangeAttackEff(Vec3 position, int effectId) {
    // The range is tested first, so an id out of range neither indexes the array nor starts a gap.
    if (effectId < 0 || effectId >= EffectId::AttackCount || !GapAllows(Time_2, kAttackGap)) return nullptr;
    return Embellish(*genericPoolAttackObj[effectId], position);
}

/*
 * Turns an effect's number into a list of emitters and hands that list to a ParticleSystem. Recipe
 * is the one table of looks. Add plays its list and Seconds measures it, so an effect's length
 * follows from the same numbers as its look. Play joins the two on a new object, which it destroys
 * after the time Seconds gives. Nothing is stored between calls: the list is built anew for each
 * one. The small builders start from a default Emitter, so a field they leave unset keeps the
 * platform's default.
 */
#include "field/look/Effects.h"

#include <vector>

#include "platform/render/world/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace Effects {
namespace {

// Colours that more than one recipe draws on, so a change here shows in several effects at once.
// Other colours are written out in the recipes themselves.
constexpr Color kGold = Color::Hex(0xffd24a);
constexpr Color kFire = Color::Hex(0xff6a2a);
constexpr Color kWater = Color::Hex(0x4aa8ff);
constexpr Color kWind = Color::Hex(0x5ee08a);
constexpr Color kDark = Color::Hex(0xa040ff);
constexpr Color kHeal = Color::Hex(0x7cff9a);
constexpr Color kWhiteHot = Color::Hex(0xfff4d0);

Emitter Burst(const char* sprite, Color color, int count, float size, float speed, float life) {
    Emitter burst;
    burst.sprite = sprite;
    burst.color = color;
    burst.count = count;
    burst.size = size;
    burst.endSize = size * 0.3f;
    burst.scatter = speed;
    burst.drag = 3;
    burst.life = life;
    // Seconds counts this too: a life of 0.5 is reckoned as 0.5 * 1.4 = 0.7 seconds.
    burst.variety = 0.4f;
    burst.tumble = true;
    return burst;
}

// Here the size given is the one reached at the end, the reverse of Burst: a flash of 2 opens from
// 0.8. The count is left at the emitter's default.
Emitter Flash(Color color, float size, float life) {
    Emitter flash;
    flash.sprite = "Effect/Glow";
    flash.color = color;
    flash.size = size * 0.4f;
    flash.endSize = size;
    flash.life = life;
    flash.fadeOut = 0.8f;
    return flash;
}

// Grows like Flash but from a fifth of its size, so a ring of 1.6 opens from 0.32 and is seen to
// spread.
Emitter Ring(Color color, float size, float life) {
    Emitter ring;
    ring.sprite = "Effect/Ring";
    ring.color = color;
    ring.size = size * 0.2f;
    ring.endSize = size;
    ring.life = life;
    ring.fadeOut = 0.7f;
    return ring;
}

// Drifts upward from a low, flat area instead of flying apart. The end size is left at the
// emitter's default.
Emitter Rising(const char* sprite, Color color, int count, float size, float life) {
    Emitter rise;
    rise.sprite = sprite;
    rise.color = color;
    rise.count = count;
    rise.size = size;
    // The span grows with the life, and Seconds adds it on: a life of 1 comes to 0.5 + 1 * 1.5 = 2
    // seconds, before any delay.
    rise.span = life * 0.5f;
    rise.life = life;
    rise.area = {0.4f, 0.1f, 0.4f};
    rise.velocity = {0, 1.2f, 0};
    rise.scatter = 0.2f;
    rise.variety = 0.5f;
    return rise;
}

// Seconds takes no notice of the loop flag and gives the length of one round, so Play would cut a
// looping effect off after it. Such effects belong on an object through Add, whose owner decides
// when they end.
Emitter Looping(const char* sprite, Color color, int count, float size, float life) {
    Emitter loop = Rising(sprite, color, count, size, life);
    loop.loop = true;
    return loop;
}

Emitter Smoke(Color color, int count, float size, float life) {
    Emitter smoke = Burst("Effect/Smoke", color, count, size, 1.2f, life);
    // Has to come after Burst, which has already set the end size to 0.3 of the start. Smoke
    // swells instead: a puff of 0.3 ends at 0.54, not 0.09. Drag, tumble and variety stay as Burst
    // set them.
    smoke.endSize = size * 1.8f;
    smoke.glow = 0;
    smoke.gravity = -0.8f;
    return smoke;
}

// The emitters of one entry belong to one effect and share its object. What tells them apart is
// their own size, count and life, so a short flash can sit inside a longer shower.
std::vector<Emitter> Recipe(int effectId) {
    using namespace EffectId;
    switch (effectId) {
        case Slash:
            return {Burst("Effect/Slash", kWhiteHot, 1, 1.4f, 0, 0.3f),
                    Burst("Effect/Spark", kGold, 10, 0.2f, 4, 0.35f)};
        case Pierce: return {Burst("Effect/Arrow", kWhiteHot, 3, 0.7f, 1, 0.3f), Flash(kWhiteHot, 0.9f, 0.25f)};
        case Magic:
            return {Ring(kDark.Lighter(0.4f), 1.6f, 0.45f),
                    Burst("Effect/Star", kWater.Lighter(0.4f), 12, 0.25f, 3, 0.5f)};
        case Smash: return {Flash(kFire, 1.4f, 0.3f), Burst("Effect/Shard", kWhiteHot, 12, 0.2f, 5, 0.4f)};
        case Blessing: return {Rising("Effect/Star", kGold, 14, 0.25f, 1), Flash(kGold, 1.6f, 0.6f)};
        case Curse: return {Rising("Effect/Smoke", kDark, 14, 0.4f, 1.1f), Ring(kDark, 1.6f, 0.6f)};
        case TimeStop: return {Ring(kWater.Lighter(0.5f), 2.4f, 0.8f), Flash(kWater, 2, 0.6f)};
        case Transmute: return {Ring(kGold, 1.4f, 0.6f), Burst("Effect/Spark", kGold, 16, 0.2f, 3, 0.6f)};
        case PowerUp: return {Rising("Effect/Flame", kFire, 14, 0.35f, 0.9f), Flash(kFire, 1.4f, 0.5f)};
        case Guard: return {Burst("Effect/Shield", kWater.Lighter(0.3f), 1, 1.6f, 0, 0.8f), Ring(kWater, 1.8f, 0.6f)};
        case Ward:
            return {Burst("Effect/MagicCircle", kGold, 1, 1.8f, 0, 0.9f), Rising("Effect/Star", kGold, 8, 0.2f, 0.8f)};
        case Summon: return {Burst("Effect/MagicCircle", kDark.Lighter(0.3f), 1, 2.2f, 0, 1), Ring(kGold, 2.4f, 0.8f)};
        case Drain: return {Burst("Effect/Glow", kDark, 12, 0.3f, 3, 0.6f), Flash(kHeal, 1, 0.5f)};
        case Vortex: return {Ring(kWind, 1.6f, 0.6f), Burst("Effect/Leaf", kWind, 12, 0.25f, 3, 0.7f)};
        case Barrier:
            return {Burst("Effect/Shield", kWater.Lighter(0.5f), 1, 1.8f, 0, 0.8f), Flash(kWater, 1.6f, 0.5f)};
        case Counter:
            return {Burst("Effect/Cross", kFire, 1, 1.2f, 0, 0.4f), Burst("Effect/Spark", kFire, 12, 0.2f, 4, 0.4f)};
        case Paralysis: return {Burst("Effect/Bolt", Color::Hex(0xfff050), 8, 0.4f, 2, 0.6f)};
        case Poison: return {Rising("Effect/Bubble", Color::Hex(0xb060ff), 12, 0.25f, 1)};
        case Seal:
            return {Burst("Effect/Cross", Color::Hex(0xff4060), 1, 1, 0, 0.8f), Ring(Color::Hex(0xff4060), 1.2f, 0.6f)};
        case Freeze:
            return {Burst("Effect/Snow", Color::Hex(0xc0f0ff), 14, 0.25f, 2, 0.9f),
                    Flash(Color::Hex(0xa0e0ff), 1.4f, 0.5f)};
        case HitSpark: return {Burst("Effect/Spark", kWhiteHot, 8, 0.18f, 4, 0.25f), Flash(kWhiteHot, 0.6f, 0.15f)};
        case GoodCatch: return {Burst("Effect/Star", kGold, 8, 0.16f, 2.5f, 0.45f), Flash(kGold, 0.7f, 0.3f)};
        case BadCatch: return {Smoke(kDark, 8, 0.3f, 0.6f), Flash(kDark, 0.7f, 0.35f)};
        case CriticalCatch:
            return {Burst("Effect/Rays", kGold, 1, 1.2f, 0, 0.5f), Burst("Effect/Star", kWhiteHot, 14, 0.2f, 4, 0.6f)};
        case SpikeBlast:
            return {Flash(kFire, 1.3f, 0.35f), Burst("Effect/Shard", Color::Hex(0xc0c8d0), 14, 0.18f, 5, 0.5f)};
        case Conversion: return {Ring(kWind, 0.8f, 0.4f), Burst("Effect/Leaf", kWind, 6, 0.16f, 2, 0.4f)};
        case Destruction:
            return {Smoke(Color::Hex(0x706878), 6, 0.3f, 0.5f), Burst("Effect/Shard", kDark, 6, 0.14f, 3, 0.4f)};
        case Heal: return {Rising("Effect/Cross", kHeal, 10, 0.25f, 0.9f), Flash(kHeal, 1.2f, 0.5f)};
        case Explosion:
            return {Flash(kFire, 2, 0.45f), Smoke(Color::Hex(0x403838), 14, 0.5f, 1),
                    Burst("Effect/Flame", kFire, 16, 0.35f, 5, 0.5f)};
        case BonusBurst:
            return {Flash(kGold, 1.6f, 0.4f), Burst("Effect/Star", kGold, 20, 0.22f, 4, 0.8f),
                    Ring(kWhiteHot, 1.6f, 0.5f)};
        case EnemyDeath: return {Flash(kWhiteHot, 2.4f, 0.6f), Smoke(kDark, 16, 0.6f, 1.2f)};
        case Victory: return {Rising("Effect/Star", kGold, 24, 0.3f, 1.5f), Flash(kGold, 3, 0.8f)};
        // The yellow is the one Paralysis writes out above. To keep the two alike, change both.
        case Broken: return {Looping("Effect/Bolt", Color::Hex(0xfff050), 4, 0.4f, 0.6f)};
        case GearAtWork:
            return {Looping("Effect/Glow", kGold, 3, 0.5f, 0.8f), Looping("Effect/Star", kGold, 4, 0.15f, 0.8f)};
        // Numbers without an entry end here, such as None, AttackCount or the gap at 13. They show
        // a small plain flash, so the list is never empty.
        default: return {Flash(kWhiteHot, 1, 0.3f)};
    }
}

}  // namespace

// Sets no end to the object, unlike Play. Its lifetime stays with the caller.
void Add(GameObject& object, int effectId) {
    object.Add<ParticleSystem>(Recipe(effectId));
}

// The object returned is already due to be destroyed, so a reference to it must not be kept beyond
// the effect's length.
GameObject& Play(int effectId, Vec3 position) {
    GameObject& effect = GameObject::Create("Effect");
    effect.position = position;
    Add(effect, effectId);
    effect.DestroyAfter(Seconds(effectId));
    return effect;
}

// Takes the longest emitter and not the sum, since they run side by side. Poison has one emitter,
// with span 0.5, life 1 and variety 0.5, which gives 0.5 + 1.5 = 2 seconds plus any delay.
float Seconds(int effectId) {
    float longest = 0;
    for (const Emitter& emitter : Recipe(effectId)) {
        // Variety is added to the life in full, so that the pieces that last longest are not cut
        // off when Play destroys the object.
        longest = std::max(longest, emitter.delay + emitter.span + emitter.life * (1 + emitter.variety));
    }
    return longest;
}

}  // namespace Effects

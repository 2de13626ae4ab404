#pragma once

#include <array>

#include "field/look/Effects.h"
#include "field/pools/GenericPool.h"

// Places what the battle needs by the hundred: coins and small effects.
class PoolManerger : public Component {
public:
    enum Family : int {
        HitSpark,
        GoodCatch,
        DamagePopup,  // The battle gives the two pools of popups their templates.
        HealPopup,
        BadCatch,
        SpikeBlast,
        CriticalCatch,
        Conversion,
        Destruction,
        Heal,
        FamilyCount
    };
    std::array<Handle<GenericPool>, FamilyCount> genericPoolObj;
    std::array<Handle<GenericPool>, EffectId::AttackCount> genericPoolAttackObj;

    // Makes the pools, below the given object.
    static PoolManerger& Create(GameObject& parent);

    // A coin from the pool, dressed as that object, at rest and counted.
    GameObject& InstangeObj_Coin(Vec3 position, Quat rotation, int objectId);

    // The popups show always.
    GameObject* InstangeObj3(Vec3 position) { return Place(*genericPoolObj[DamagePopup], position); }
    GameObject* InstangeObj4(Vec3 position) { return Place(*genericPoolObj[HealPopup], position); }

    // The rest place nothing, and return null, in low-effect mode. These three also keep a gap between two effects.
    GameObject* InstangeObj0(Vec3 position);  // A hit's spark, with its sound.
    GameObject* InstangeObj2(Vec3 position);  // A good catch.
    GameObject* InstangeAttackEff(Vec3 position, int effectId);

    GameObject* InstangeObj1(Vec3 position) { return Embellish(*genericPoolObj[BadCatch], position); }
    GameObject* InstangeObj5(Vec3 position) { return Embellish(*genericPoolObj[SpikeBlast], position); }
    GameObject* InstangeObj6(Vec3 position) { return Embellish(*genericPoolObj[CriticalCatch], position); }
    GameObject* InstangeObj7(Vec3 position) { return Embellish(*genericPoolObj[Conversion], position); }
    GameObject* InstangeObj8(Vec3 position) { return Embellish(*genericPoolObj[Destruction], position); }
    GameObject* InstangeObj9(Vec3 position) { return Embellish(*genericPoolObj[Heal], position); }

private:
    static GameObject* Place(GenericPool& pool, Vec3 position);
    static GameObject* Embellish(GenericPool& pool, Vec3 position);

    // The game times before which no spark, good catch or attack effect is placed.
    double Time_0 = 0, Time_1 = 0, Time_2 = 0;
};

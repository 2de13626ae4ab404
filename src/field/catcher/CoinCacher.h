#pragma once

#include "platform/scene/Behaviour.h"

class CoinEffect;

// The trough below the front edge: what the bar shoves over it becomes a move of the battle, by its ObjectKind.
// The same class serves the critical zone, which drops two more of each coin and shrugs off harm, and the dark zone,
// which turns coins into damage to the party. Both zones open for a while when a power potion or an abyss jar is
// caught.
class CoinCacher : public Behaviour {
public:
    enum class Zone { Normal, Critical, Dark };
    explicit CoinCacher(Zone zone) : zone_(zone) {}

    // The zones that this catcher opens.
    Handle<GameObject> criticalZone2;
    Handle<GameObject> DarkZone;

    void OnTriggerEnter(GameObject& other) override;

    void OffDarkZone();
    void OffCriticalZone();

    void OnStart() override;

private:
    void Catch(CoinEffect& caught);
    void CatchBox(CoinEffect& box);
    void FillBurstGauge();
    // The kinds: each returns false when the object does nothing here and now, and is only taken away.
    bool Resolve(CoinEffect& caught);
    void CoinHit(CoinEffect& caught, int kind);
    void AfterElementCoin(int objectId);
    void DarkZoneDamaege(Vec3 position);
    void CatchStatusPotion(int status, int turns);
    void CatchSkillCoin(int change);
    void CatchAbyssJar();
    void CatchPowerPotion();

    void Good(Vec3 position, int sound) const;
    void Bad(Vec3 position, int sound) const;

    Zone zone_;
    float baseLimitChageNum = 20;
};

// A zone of the catcher that opens for a while. It keeps one timer, whichever catcher opened it last.
class CatchZone : public Behaviour {
public:
    // Opens it, or keeps it open, until so many seconds from now.
    void Open(float seconds);
    void Close();

private:
    static constexpr char kClose[] = "Close";
};

// The gutters beside the front of the shelf and the ground below it: what falls there is lost.
class CoinDestroyer : public Behaviour {
public:
    void OnTriggerEnter(GameObject& other) override;

private:
    void LoseNormalCoin();
};

#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/Behaviour.h"

class BreakGauge;
class DamagePopups;
class EnemyPlate;
struct OrbRecord;

// What sets off a volley. An element coin's type is OfElement(its element).
namespace CatchType {
enum : int { Plain = 0, Keen = 1, Element = 2, AllElements = 5, Charged = 100, AllCharged = 103, DarkCoin = 10000 };
constexpr int OfElement(int element) {
    return Element + element;
}
}  // namespace CatchType

// What a popup's number is, where it is not a hit of the party with its element.
namespace PopupKind {
enum : int { Heal = -1, PartyHurt = 4, Poison = 6 };
}

// Indexes of BattleFanction::effPos.
namespace EffectAnchor {
enum : int { Party, Enemy, AboveShelf, OnShelf, Count };
}

// The rules of a fight: catches become blows, the enemy strikes back, and HP and barriers change on both sides.
// Wherever an operation takes `playerFlg`, true is the party and false the enemy.
class BattleFanction : public Behaviour {
public:
    BattleFanction(EnemyPlate& plate, BreakGauge& gauge, DamagePopups& popups);

    // Where effects play, in the world.
    static Vec3 effPos(int anchor);
    // The enemy in its room; absent between enemies.
    Handle<GameObject> instanceEnemyObj;

    // Chooses the room's enemy and puts it before the door.
    void EnemyEncount();

    // A volley: every able unit strikes, one after the other. Only a caught coin heeds the developer's auto battle.
    void CathCoin(int type);
    void DoPlayerAttack(int type);
    // One blow of a party slot. A `zokusei` of -1 is the unit's own element.
    void EnemyHitDamage(float damageBairitu, int partyID, int hitEffID, int zokusei, float shakeBairitu, int breakPT);
    void SetEnemyDamage(int64_t damage, bool noVariiarFlg);
    void EnemyDead();

    // Blows empty the break gauge and shots refill it. A broken enemy drops its guard for a while.
    void SetBreakPoint(int num);
    void EndBreakParam();

    // The enemy's turn has come; or it has not, and the enemy may use its skill.
    void CallEnemyAttack();
    void CheckSkill();

    // Does not test for defeat: the caller follows it with CheckDefeat.
    void SetPlayerDamage(int64_t damage, bool noVariiarFlg);
    // Requests the defeat when the party has no HP left, unless the enemy has fallen first: then its room ends, and
    // the defeat comes as the next room would begin. True when it has none.
    bool CheckDefeat();
    void PoizonDamage(bool playerFlg);
    void DoBomDamage();

    // Skill attacks: of a whole side, and of one fighter.
    void StartSkillAttack(bool playerFlg, int skillID, int subParam);
    void DoSkillAttack(int partyId, int skillID, int zokusei, int subPatram);

    // A barrier's `num` is a percentage of max HP; only the party can be given a direct number.
    void DoHeal(bool playerFlg, int64_t num, bool effFlg);
    void SetVarrider(bool playerFlg, int64_t num, bool effFlg, bool DirectNumFlg);

    // A rising number. For a heal `playerFlg` is who is healed, for damage who dealt it.
    void ShowDamageText(int64_t damage, int zokusei, bool playerFlg);

    // Finds go into the run's bag; an id or rarity of -1 is left to chance. A find that is `restored` from the save
    // has been paid for already, should it be one that is dismantled on pick-up. An orb is only ever restored, and
    // comes back as it was found.
    void GetItem(int torejyarBoxRearty, int itemID, int rearty, bool restored = false);
    void GetOrb(const OrbRecord& record, bool restored = false);
    void GetKyouaItem();

private:
    // The volley and the blow.
    void JoinVolley(int slot, int type, float delay);
    void ChargeSlotMachine();
    void WearDownEnemy(int slot, int64_t damage, int breakPT);
    void ShowHit(int64_t damage, int hitEffID, int zokusei, float shakeBairitu, float power);
    void RewardHit(int slot, int64_t damage, float power, int zokusei);
    void ProvokeEnemy(int slot);

    void DoBreak();
    void EndBreakEff();

    // Where the enemy stands, and comes back to after a shake or a lunge.
    static Vec3 EnemyHome();

    // The enemy's blows, and the party's answers. Powers are taken when the blow is scheduled.
    void Lunge();
    void DoEnemyAttack();
    void PlayerDamage(float power);
    void DoEnemyCounterAttack(float power);
    void PlayerCounterDamage(float power);
    int64_t StrikeParty(float power);
    void AnswerEnemyAttack(int64_t damage);

    EnemyPlate& plate_;
    BreakGauge& gauge_;
    DamagePopups& popups_;
    int instanceCount_ = 0;  // Hits on enemies that drop something at every fifth.
};

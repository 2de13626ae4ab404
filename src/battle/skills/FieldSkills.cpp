// The skills that work on the field itself: they drop objects onto the shelf, turn them into others, or take them away.
#include <algorithm>
#include <map>
#include <vector>

#include "battle/combat/BattleFanction.h"
#include "battle/combat/Fighting.h"
#include "battle/skills/SkillCast.h"
#include "data/GameData.h"
#include "data/ids/ObjectId.h"
#include "data/ids/ObjectKind.h"
#include "data/ids/SkillType.h"
#include "field/FieldTags.h"
#include "field/gimmicks/SpecialObjects.h"
#include "field/objects/CoinEffect.h"
#include "field/objects/CoinManager.h"
#include "field/objects/DropPoint.h"
#include "field/pools/PoolManerger.h"
#include "platform/scene/Scene.h"
#include "state/Arithmetic.h"
#include "state/hub/CallSinglton.h"

using GP = GlobalParam;
using namespace SkillType;

namespace {

// Seconds that InstanceObj waits after each drop, so that the objects come down one after another.
constexpr float kDropGap = 0.1f;
constexpr int kConsumingStride = 3;  // Coins are taken from all over the shelf when there are plenty.

// Borrowed pointers into the scene, for use within one skill. Collect leaves out objects without a
// CoinEffect, so coin is not null.
struct FieldObject {
    GameObject* object;
    CoinEffect* coin;
};

// What lies on the shelf now, in the order of the scene, that passes the test.
template <class Test>
std::vector<FieldObject> Collect(Test test) {
    // The matches are gathered before anything changes, so a caller can remove and place objects
    // while it walks the list, and what it places is not picked up in the same pass.
    std::vector<FieldObject> found;
    for (GameObject* object : Scene::FindAllWithTag(FieldTag::kCoin)) {
        CoinEffect* coin = object->Get<CoinEffect>();
        if (coin && coin->IsOnField() && test(coin->coinValue)) found.push_back({object, coin});
    }
    return found;
}

const auto& Kinds() {
    return GameData::CoinData;
}

bool IsPlainCoin(int id) {
    return id == ObjectId::NormalCoin;
}

// A kind outside 0 to ObjectId::Count - 1 places nothing. Convert and ConvertBombs still take the
// old object away, so with such a kind they amount to removal.
void Place(int kind, Vec3 position, Quat rotation) {
    if (kind < 0 || kind >= ObjectId::Count) return;
    if (CoinManager* manager = Hub().coinManager) manager->Place(kind, position, rotation);
}

// The object becomes one of another kind, where it lies.
void Convert(const FieldObject& found, int kind, Quat rotation) {
    // The position is read before removeCoin, so that nothing this call does to the object can
    // shift the place of the new one.
    const Vec3 position = found.object->WorldPosition();
    found.coin->removeCoin();
    if (PoolManerger* pool = Hub().Pool) pool->InstangeObj7(position);
    Place(kind, position, rotation);
}

void Convert(const FieldObject& found, int kind) {
    Convert(found, kind, found.object->WorldRotation());
}

void Remove(const FieldObject& found) {
    const Vec3 position = found.object->WorldPosition();
    found.coin->removeCoin();
    if (PoolManerger* pool = Hub().Pool) pool->InstangeObj8(position);
}

// Bombs carry no coin's record: they are made anew and then destroyed.
int ConvertBombs(int kind, int most) {
    int done = 0;
    for (GameObject* bomb : Scene::FindAllWithTag(FieldTag::kBomb)) {
        if (done >= most) break;
        const Vec3 position = bomb->WorldPosition();
        if (PoolManerger* pool = Hub().Pool) pool->InstangeObj7(position);
        Place(kind, position, bomb->WorldRotation());
        bomb->Destroy();
        ++done;
    }
    return done;
}

// Coins that become skill or dead coins are stood on their edge so that they read as what they are.
Quat TurnedFor(int kind, Quat rotation) {
    if (kind == ObjectId::DeadCoin) return rotation * Euler(90, 0, 0);
    if (kind == ObjectId::DarkSkillCoin || kind == ObjectId::SkillCoin) return rotation * Euler(0, 180, -90);
    return rotation;
}

void TurnCoins(const SkillCast& cast) {
    const int most = cast[SkillCol::Value];
    const int kind = cast[SkillCol::Value2];
    const std::vector<FieldObject> coins = Collect(IsPlainCoin);
    // With more than three times the wanted coins, every third is taken, which still yields the
    // full number. For most = 5, 16 coins give the indexes 0, 3, 6, 9 and 12, while 15 coins give
    // stride 1 and the first five.
    const size_t stride = coins.size() > static_cast<size_t>(kConsumingStride * most) ? kConsumingStride : 1;
    int done = 0;
    for (size_t i = 0; i < coins.size() && done < most; i += stride, ++done) {
        Convert(coins[i], kind, TurnedFor(kind, coins[i].object->WorldRotation()));
    }
}

void PaySacrifice(const SkillCast& cast) {
    BattleFanction& battle = cast.Battle();
    battle.SetPlayerDamage(ExactPercent(GP::PlayerMaxHP, cast[SkillCol::Value]), true);
    // Applied after the damage, so the sacrifice leaves the party at least 1 HP however large the
    // percentage is.
    GP::PlayerHP = std::max<int64_t>(GP::PlayerHP, 1);
    Fighting::Drop(ObjectId::NormalCoin, cast[SkillCol::Value3], cast[SkillCol::Value2]);
}

void ConvertFirst(const SkillCast& cast, bool (*test)(int)) {
    const std::vector<FieldObject> found = Collect(test);
    // A negative value is raised to 0 before the cast; as a size_t it would become huge and
    // convert everything that was found.
    const auto count = std::min<size_t>(found.size(), static_cast<size_t>(std::max(cast[SkillCol::Value], 0)));
    for (size_t i = 0; i < count; ++i) Convert(found[i], cast[SkillCol::Value2]);
}

void TurnHarmful(const SkillCast& cast) {
    const int most = std::max(cast[SkillCol::Value], 0);
    const std::vector<FieldObject> found = Collect([](int id) { return Kinds()[id][CoinCol::Harmful] == 1; });
    // Objects come first and bombs get what is left of the limit: with a limit of 5 and 3 harmful
    // objects, up to 2 bombs are converted.
    const int objects = std::min(static_cast<int>(found.size()), most);
    for (int i = 0; i < objects; ++i) Convert(found[static_cast<size_t>(i)], cast[SkillCol::Value2]);
    ConvertBombs(cast[SkillCol::Value2], most - objects);
}

// Returns how many objects were really taken, which may be fewer than asked; ExchangeObjects gives
// back one drop for each of them.
int RemoveKind(int kind, int most) {
    const std::vector<FieldObject> found = Collect([kind](int id) { return id == kind; });
    const int count = std::min(static_cast<int>(found.size()), most);
    for (int i = 0; i < count; ++i) Remove(found[static_cast<size_t>(i)]);
    return count;
}

void ConsumeAndAttack(const SkillCast& cast) {
    const int kind = cast[SkillCol::Value2];
    const std::vector<FieldObject> found = Collect([kind](int id) { return id == kind; });
    for (const FieldObject& object : found) Convert(object, ObjectId::NormalCoin);
    // The bonus grows with the objects consumed: a Value3 of 20 and 7 objects give 140. With none
    // on the shelf the attack still takes place, with a bonus of 0.
    const int bonus = ToInt(SatMul(cast[SkillCol::Value3], static_cast<int64_t>(found.size())));
    cast.Battle().DoSkillAttack(cast.fighter, cast.skillID, kNone, bonus);
}

void AttackThenDrop(const SkillCast& cast) {
    // The enemy has no party unit, so Unit() gives kNone there and must not be used as an index.
    const int element = cast.ByParty() ? PlayerData::UnitDatas[cast.Unit()][UnitCol::Element] : kNone;
    cast.Battle().DoSkillAttack(cast.ByParty() ? cast.fighter : GP::kEnemySlot, cast.skillID, element, 0);
    Fighting::Drop(cast[SkillCol::Value2], DropPoint::Enemy, cast[SkillCol::Value3]);
}

void CoinsIntoBarrier(const SkillCast& cast) {
    const int element = cast[SkillCol::Value];
    const std::vector<FieldObject> found = Collect([element](int id) {
        return Kinds()[id][CoinCol::Kind] == ObjectKind::ElementCoin && Kinds()[id][CoinCol::Param] == element;
    });
    for (const FieldObject& object : found) Convert(object, ObjectId::NormalCoin);
    // Each converted coin adds Value2 percent: 4 coins at 5 make 20.
    const int64_t percent = SatMul(cast[SkillCol::Value2], static_cast<int64_t>(found.size()));
    cast.Battle().SetVarrider(cast.ByParty(), percent, true, false);
}

void TurnAllObjects(const SkillCast& cast) {
    for (const FieldObject& object : Collect([](int id) { return Kinds()[id][CoinCol::Kind] != ObjectKind::Coin; })) {
        Convert(object, cast[SkillCol::Value]);
    }
    // Bombs have a target kind of their own, Value2, and the limit is the number of bombs present,
    // so none is held back.
    ConvertBombs(cast[SkillCol::Value2], static_cast<int>(Scene::FindAllWithTag(FieldTag::kBomb).size()));
}

}  // namespace

// Runs as a routine over several frames: 10 objects take about a second, as there is a wait after
// the last drop too.
Routine SkillControoler::InstanceObj(int tmpNum, int tmpSkillID) {
    const SkillRow& skill = PlayerData::SkillDatas[tmpSkillID];
    for (int i = 0; i < tmpNum; ++i) {
        Fighting::Drop(skill[SkillCol::Value3], DropPoint::Sides, skill[SkillCol::Value]);
        co_await WaitSeconds(kDropGap);
    }
}

// Built at the first call and then shared. DoSkill looks here after OwnRules, and a type listed
// here no longer counts as a grid type for UsesGrid, so its effect has to do its own recording if
// it is to last.
const std::map<int, SkillEffect>& FieldRules() {
    static const std::map<int, SkillEffect> rules{
        {DropObjects,
         [](const SkillCast& cast) {
             Fighting::Drop(cast[SkillCol::Value3], cast[SkillCol::Value2], cast[SkillCol::Value]);
         }},
        {Sacrifice, PaySacrifice},
        {ConvertCoins, TurnCoins},
        {ConvertPotions,
         [](const SkillCast& cast) {
             ConvertFirst(cast, [](int id) { return Kinds()[id][CoinCol::Kind] == ObjectKind::Potion; });
         }},
        {RemoveObjects,
         [](const SkillCast& cast) { RemoveKind(cast[SkillCol::Value2], std::max(cast[SkillCol::Value], 0)); }},
        {ConvertHarmful, TurnHarmful},
        {ExchangeObjects,
         [](const SkillCast& cast) {
             // INT32_MAX lifts the limit, so all objects of the kind go. When there were none, no
             // routine is started.
             if (const int removed = RemoveKind(cast[SkillCol::Value2], INT32_MAX); removed >= 1) {
                 cast.engine.StartRoutine(cast.engine.InstanceObj(removed, cast.skillID));
             }
         }},
        {ConsumeAttack, ConsumeAndAttack},
        {SpecialObject, [](const SkillCast& cast) { SpecialObjects::Create(cast[SkillCol::Value]); }},
        {AttackAndDrop, AttackThenDrop},
        {CoinsToBarrier, CoinsIntoBarrier},
        {ConvertAll, TurnAllObjects},
    };
    return rules;
}

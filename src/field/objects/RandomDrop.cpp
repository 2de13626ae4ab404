/*
 * Draws one object id for a drop in two stages. Pick first chooses a candidate by the weights of
 * the set that ObjectSet names for the current mode. The candidate then goes to BoxOr, TreasureOr
 * or MaterialOr, which may replace it after a roll against ChanceOf. A box or treasure that fails
 * becomes a normal coin, with no second draw, so the weights of the other objects stay as they
 * are.
 */
#include "field/objects/RandomDrop.h"

#include <algorithm>

#include "battle/flow/GameControoler.h"
#include "data/GameData.h"
#include "data/ids/ObjectId.h"
#include "data/ids/Upgrade.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "state/GlobalParam.h"
#include "state/Saved.h"

namespace RandomDrop {
namespace {

// The chance of a special drop, out of 100 or 1000 as its test says, by where the run takes place.
struct Chance {
    int fever;
    int arenaFrontier;  // in the arena round just past the highest one cleared
    int arena;
    int atFrontier;  // on the player's last cleared floor, from which it moves by perFloor each floor
    int perFloor;
    int least;
};
constexpr Chance kBoxChance{100, 100, 20, 100, -5, 10};
constexpr Chance kTreasureChance{100, 100, 10, 100, -9, 10};
constexpr Chance kMaterialChance{60, 60, 5, 60, 8, 5};

constexpr int kBoxRollPerUpgrade = 5;
constexpr int kTreasureRollPerUpgrade = 20;
constexpr int kMaterialPassPerUpgrade = 125;

// The fever and arena flags are tested before the floor, since areaID is compared with an arena
// rank in the one case and with a cleared floor in the other.
int ChanceOf(const Chance& chance, int sign) {
    if (GlobalParam::ferverDungeonFlg) return chance.fever;
    if (GlobalParam::togijyouFlg) {
        return GlobalParam::areaID == Saved::ClearedArenaRank() + 1 ? chance.arenaFrontier : chance.arena;
    }
    // Four floors below the last cleared one, boxes get 100 - 5 * 4 = 80. Materials have a
    // positive perFloor and a sign of -1, so they fall too: 60 + 8 * -4 = 28. From seven floors
    // down they stay at their least, 5.
    const int below = (Saved::LastClearArea() - GlobalParam::areaID) * sign;
    const int q = std::max(chance.atFrontier + chance.perFloor * below, chance.least);
    Log::Info("drop chance {}", q);
    return q;
}

// The challenge flag goes first, because areaID is then a row of the challenge table and not an
// area.
int ObjectSet() {
    if (GlobalParam::charengeDungeonFlg) {
        return GameData::CharangeDungeonData[GlobalParam::areaID][ChallengeCol::ObjectSet];
    }
    if (GlobalParam::ferverDungeonFlg) return GameData::kFeverObjectSet;
    return GameData::AreaData[GameControoler::GetAreaID()][AreaCol::ObjectSet];
}

int BoxOr(int candidate) {
    if (GlobalParam::dropTorejyarBoxNum > GlobalParam::dropTorejyarBoxMaxNum) return ObjectId::NormalCoin;
    const int q = ChanceOf(kBoxChance, 1);
    const int t = Random::Range(0, kBoxRollPerUpgrade * Saved::UpgradeLevel(Upgrade::EnemyDrops) + 100);
    if (t > q) return ObjectId::NormalCoin;
    // The count rises only when a box is really given; the limit above is checked before any roll
    // is spent.
    ++GlobalParam::dropTorejyarBoxNum;
    return candidate;
}

int TreasureOr(int candidate, int roll, int sum) {
    const int q = ChanceOf(kTreasureChance, 1);
    const int t = Random::Range(0, kTreasureRollPerUpgrade * Saved::UpgradeLevel(Upgrade::EnemyDrops) + 100);
    if (t > q) return ObjectId::NormalCoin;
    // An orb drawn before the challenge is unlocked turns into a coin even though its roll passed.
    if (candidate == ObjectId::Orb && !Saved::HasUpgrade(Upgrade::ChallengeUnlock)) return ObjectId::NormalCoin;
    Log::Info("{} + {} + {}", roll, sum, q);
    return candidate;
}

int MaterialOr(int candidate) {
    if (Saved::UpgradeLevel(Upgrade::GearUnlock) < 1) return candidate;
    const int q = ChanceOf(kMaterialChance, -1);
    if (Random::Range(0, 1000) < kMaterialPassPerUpgrade * Saved::UpgradeLevel(Upgrade::EnemyDrops)) return candidate;
    // This roll is out of 1000, unlike those for boxes and treasure, so a q of 60 is about 6
    // percent.
    return Random::Range(0, 1000) <= q ? ObjectId::MaterialBox : candidate;
}

}  // namespace

int Pick() {
    const int roll = Random::Range(0, 1000);
    const auto& weights = GameData::ObjInstanceParData[ObjectSet()];
    int sum = 0;
    for (int candidate = 0; candidate < weights.Columns(); ++candidate) {
        // The column is the object id, and sum is the running total. With weights 600, 300 and 50,
        // a roll of 650 passes over column 0 (600) and stops at column 1 (900). A column of weight
        // 0 leaves sum unchanged and cannot be chosen.
        sum += weights.cells[candidate];
        if (roll >= sum) continue;
        switch (candidate) {
            case ObjectId::TreasureBox:
            case ObjectId::GoldChest: return BoxOr(candidate);
            case ObjectId::Gem:
            case ObjectId::Orb: return TreasureOr(candidate, roll, sum);
            default: return MaterialOr(candidate);
        }
    }
    // Reached when the weights add up to less than the roll needs: what they lack of 1000 falls as
    // normal coins, without the material roll.
    return ObjectId::NormalCoin;
}

}  // namespace RandomDrop

#include "battle/CombatScene.h"
#include "data/ids/ObjectId.h"
#include "field/FieldTags.h"
#include "field/building/GutterWall.h"
#include "field/objects/CoinEffect.h"

namespace {

using GP = GlobalParam;

class FieldSkills : public CombatScene {
protected:
    static constexpr int kCrimsonPassion = 51;  // turns six plain coins into fire coins
    static constexpr int kMagicIllusion = 90;   // turns four harmful objects into wind coins
    static constexpr int kVortexBlade = 30;     // strikes harder for each water coin, which it spends
    static constexpr int kSacrifice = 102;
    static constexpr int kDarkWall = 117;  // closes both gutters for ten shots

    // Objects of these kinds on the field, in this order.
    std::vector<GameObject*> Lay(const std::vector<int>& kinds) {
        std::vector<GameObject*> laid;
        for (const int kind : kinds) {
            GameObject& object = GameObject::Create("FieldObject");
            object.tag = FieldTag::kCoin;
            auto& coin = object.Add<CoinEffect>();
            coin.coinValue = kind;
            coin.coinData.coinValue = kind;
            laid.push_back(&object);
        }
        return laid;
    }

    static GameObject& LayBomb() {
        GameObject& bomb = GameObject::Create("Bomb");
        bomb.tag = FieldTag::kBomb;
        return bomb;
    }

    // The places of the laid objects that the skill took off the field.
    static std::vector<int> Taken(const std::vector<GameObject*>& laid) {
        std::vector<int> taken;
        for (int i = 0; i < std::ssize(laid); ++i) {
            if (!laid[i]->Get<CoinEffect>()->IsOnField()) taken.push_back(i);
        }
        return taken;
    }

    void Cast(int skill) {
        GP::BattleSkillID[0] = skill;
        Skills().DoSkill(0);
    }
};

TEST_F(FieldSkills, PlainCoinsAreTakenFromAllOverAPlentifulShelfAndNoneTwice) {
    const struct {
        int coins;
        std::vector<int> taken;
    } cases[] = {{30, {0, 3, 6, 9, 12, 15}}, {10, {0, 1, 2, 3, 4, 5}}, {4, {0, 1, 2, 3}}};
    for (const auto& c : cases) {
        const std::vector<GameObject*> laid = Lay(std::vector<int>(static_cast<size_t>(c.coins), ObjectId::NormalCoin));
        Cast(kCrimsonPassion);
        EXPECT_EQ(Taken(laid), c.taken) << c.coins;
        for (GameObject* object : laid) object->Destroy();
        Frames();
    }
}

TEST_F(FieldSkills, HarmfulObjectsGoFirstAndBombsMakeUpTheRest) {
    const std::vector<GameObject*> laid = Lay({ObjectId::NormalCoin, ObjectId::SpikeBall, ObjectId::Potion});
    std::vector<Handle<GameObject>> bombs{LayBomb(), LayBomb(), LayBomb(), LayBomb()};
    Cast(kMagicIllusion);
    EXPECT_EQ(Taken(laid), std::vector<int>{1});
    int left = 0;
    for (const auto& bomb : bombs) left += bomb && !bomb->IsDoomed();
    EXPECT_EQ(left, 1);
}

TEST_F(FieldSkills, ASpendingAttackStrikesEvenWithNothingToSpend) {
    Cast(kVortexBlade);
    const int64_t alone = GP::totalDamage[0];
    EXPECT_GT(alone, 0);
    GP::totalDamage[0] = 0;
    const std::vector<GameObject*> laid = Lay({ObjectId::WaterCoin, ObjectId::WaterCoin});
    Cast(kVortexBlade);
    EXPECT_EQ(Taken(laid), (std::vector<int>{0, 1}));
    EXPECT_GT(GP::totalDamage[0], alone);
}

TEST_F(FieldSkills, ASacrificeNeverKills) {
    GP::PlayerHP = 1;
    Cast(kSacrifice);
    EXPECT_EQ(GP::PlayerHP, 1);
    EXPECT_EQ(GP::nextStep, STEP::NONE);
}

// The walls are the building's, as the hub holds them: the skill raises both and lowers them when it runs out.
TEST_F(FieldSkills, AWallSkillClosesBothGuttersForItsShots) {
    GameObject& building = GameObject::Create("Building");
    for (int side = 0; side < 2; ++side) hub_->wallObj[side] = GutterWall::Create(building, side);
    Cast(kDarkWall);
    Frames();
    for (const auto& wall : hub_->wallObj) EXPECT_TRUE(wall->IsActive());
    const int shots = PlayerData::SkillDatas[kDarkWall][SkillCol::Duration];
    for (int shot = 0; shot < shots; ++shot) Skills().SkillChageCountMainus();
    Seconds(1.5f);
    for (const auto& wall : hub_->wallObj) EXPECT_FALSE(wall->IsActive());
}

}  // namespace

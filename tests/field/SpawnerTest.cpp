// What falls onto the field from above.
#include <set>

#include "FieldScene.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/ObjectId.h"
#include "field/building/Pusher.h"
#include "field/objects/RandomDrop.h"
#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/store/Prefs.h"

namespace {

class Spawner : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        Field().pusher->paused = true;
        Arrived();
    }

    // What has come since the last look, oldest first.
    std::vector<GameObject*> Arrived() {
        std::vector<GameObject*> arrived;
        for (const char* tag : {"Coin", "TorejyarBox"}) {
            for (GameObject* object : Scene::FindAllWithTag(tag)) {
                if (known_.insert(object).second) arrived.push_back(object);
            }
        }
        return arrived;
    }

    std::set<GameObject*> known_;
};

// Drops from the side points take turns, the right one first; its throws go exactly 1 toward the front.
TEST_F(Spawner, ADropFromTheSidesTakesTurns) {
    Field().coinManager->InstanceObj(ObjectId::NormalCoin, DropPoint::Sides, 3);
    std::vector<Vec3> from, velocity;
    for (int drop = 0; drop < 3; ++drop) {
        for (GameObject* object : Arrived()) {
            from.push_back(object->Get<RigidBody>()->Position());
            velocity.push_back(object->Get<RigidBody>()->Velocity());
        }
        game.Wait(0.1);
    }
    ASSERT_EQ(from.size(), 3u);
    EXPECT_GT(from[0].z, 0);
    EXPECT_LT(from[1].z, 0);
    EXPECT_GT(from[2].z, 0);
    EXPECT_EQ(velocity[0].x, -1);
    EXPECT_EQ(velocity[2].x, -1);
}

TEST_F(Spawner, NothingFallsOnAFullField) {
    GlobalParam::instanceCoinNum = GlobalParam::maxInstanceCoinNum;
    Field().coinManager->InstanceObj(ObjectId::NormalCoin, DropPoint::Middle, 10);
    Field().coinManager->EnemyDeadAddObj(5, 0);
    game.Wait(2);
    EXPECT_TRUE(Arrived().empty());
}

TEST_F(Spawner, ABeatenEnemyDropsItsObjectsOneAfterTheOther) {
    GlobalParam::leaderSkillParam[LeaderSkillType::TreasureDrop] = 200;
    Field().coinManager->EnemyDeadAddObj(5, 1);
    game.Wait(1);
    EXPECT_TRUE(Arrived().empty());
    Field().coinManager->EnemyDeadAddObj(5, 0);
    game.Wait(0.05);
    EXPECT_EQ(Arrived().size(), 1u);
    game.Wait(0.7);
    const auto rest = Arrived();
    ASSERT_EQ(rest.size(), 4u);
    for (GameObject* box : rest) EXPECT_EQ(box->tag, "TorejyarBox");
}

// On a tower floor ten below the frontier, boxes pass one roll in two, gems and orbs one in ten.
TEST_F(Spawner, FloorsFarBelowTheFrontierDropFewerTreasures) {
    constexpr int kBoxRoll = 599, kGemRoll = 800;  // of the floor's weights: a treasure box, a gem
    Prefs::SetInt(Key::LastClearArea, 15);
    GlobalParam::areaID = 5;
    const struct {
        int roll, chanceRoll, expected;
    } cases[] = {{kBoxRoll, 50, ObjectId::TreasureBox},
                 {kBoxRoll, 51, ObjectId::NormalCoin},
                 {kGemRoll, 10, ObjectId::Gem},
                 {kGemRoll, 11, ObjectId::NormalCoin}};
    for (const auto& c : cases) {
        Random::Script({static_cast<double>(c.roll), static_cast<double>(c.chanceRoll)});
        EXPECT_EQ(RandomDrop::Pick(), c.expected) << c.roll << " " << c.chanceRoll;
    }
    // The box limit lets one more through than it says.
    GlobalParam::dropTorejyarBoxNum = GlobalParam::dropTorejyarBoxMaxNum;
    Random::Script({kBoxRoll, 0});
    EXPECT_EQ(RandomDrop::Pick(), ObjectId::TreasureBox);
    Random::Script({kBoxRoll, 0});
    EXPECT_EQ(RandomDrop::Pick(), ObjectId::NormalCoin);
}

}  // namespace

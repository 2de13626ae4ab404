// What skills, gears and chance put on the field, and what they do to the objects about them.
#include "FieldScene.h"
#include "data/GameData.h"
#include "data/ids/GearId.h"
#include "data/ids/ObjectId.h"
#include "field/building/Pusher.h"
#include "field/gears/GiarScript.h"
#include "field/gimmicks/BunasTagetObj.h"
#include "field/gimmicks/SpecialObjects.h"
#include "platform/physics/RigidBody.h"

namespace {

class Gimmick : public FieldScene {
protected:
    // The pusher stands still and the start layout gets half a second to settle, so that what
    // moves or vanishes afterwards is the gimmick's doing.
    void SetUp() override {
        FieldScene::SetUp();
        Field().pusher->paused = true;
        game.Wait(0.5);
    }

    // The reference is good only while the object lives. A test that expects the object to be
    // destroyed keeps a Handle instead, which IsGone can still ask.
    static GameObject& Put(int objectId, Vec3 at) { return Field().coinManager->Place(objectId, at, kNoRotation); }
    // Potions and spike balls carry the tag "Coin" too, so coinValue, which holds the object's id,
    // tells the kinds apart.
    static int Count(int objectId) {
        int count = 0;
        for (GameObject* object : Scene::FindAllWithTag("Coin"))
            count += object->Get<CoinEffect>()->coinValue == objectId;
        return count;
    }
    // Shots that move the clock and nothing else.
    static void Shots(int count) { GlobalParam::charengeDungeonCount -= count; }
};

TEST_F(Gimmick, TheBombBlinksAfterSixShotsAndBlowsAwayWhatLiesAboutItAtTheSeventh) {
    const Handle<GameObject> bomb = Put(ObjectId::Bomb, {-1.2f, 0.25f, 0});
    game.Wait(1);
    const int before = GlobalParam::instanceCoinNum;
    Shots(6);
    // The bomb notices the clock only as frames run, so each change of it is followed by a short
    // wait.
    game.Wait(0.2);
    EXPECT_FALSE(IsGone(bomb));
    Shots(1);
    game.Wait(0.2);
    EXPECT_TRUE(IsGone(bomb));
    EXPECT_LT(GlobalParam::instanceCoinNum, before);
    // OnField counts bombs as well, so the two agree only if each object that was destroyed has
    // also been taken off the count once.
    EXPECT_EQ(GlobalParam::instanceCoinNum, OnField());
}

TEST_F(Gimmick, TheTornadoDestroysHarmOnlyAndLiftsTheRest) {
    Put(ObjectId::PoisonPotion, {0.05f, 0.2f, 0.3f});
    Put(ObjectId::SpikeBall, {-0.1f, 0.2f, -0.3f});
    GameObject& box = Put(ObjectId::TreasureBox, {0.1f, 0.3f, 0.6f});
    game.Wait(0.5);
    const int coins = Count(ObjectId::NormalCoin);
    SpecialObjects::Create(SpecialObjects::Tornado + 2);
    game.Wait(1);
    EXPECT_EQ(Count(ObjectId::PoisonPotion) + Count(ObjectId::SpikeBall), 0);
    EXPECT_EQ(Count(ObjectId::NormalCoin), coins);
    EXPECT_FALSE(box.IsDoomed());
    game.Wait(5);
    EXPECT_EQ(Scene::Find("Tornado"), nullptr);
}

TEST_F(Gimmick, TheTornadoKeepsWhatItLiftsOnTheShelf) {
    for (int shot = 0; shot < 30; ++shot) {
        Field().coinShoter->ShotCoin(-3, 0.3f, 0.1f * (shot % 9) - 0.4f);
        game.Wait(0.1);
    }
    // Unlike in the other tests the pusher runs here, so coins are pushed forward while the
    // tornado lifts them.
    Field().pusher->paused = false;
    SpecialObjects::Create(SpecialObjects::Tornado + 2);
    game.Wait(6);
    for (GameObject* coin : Scene::FindAllWithTag("Coin")) {
        const Vec3 p = coin->Get<RigidBody>()->Position();
        // x grows toward the front edge, so a coin flung too far forward fails here, with its
        // place printed.
        EXPECT_LT(p.x, 1.1f) << p.x << " " << p.y << " " << p.z;
    }
}

TEST_F(Gimmick, TheChangerTurnsElementCoinsButWindIntoWindAndTheRemoverTakesThemAll) {
    const int ids[] = {ObjectId::FireCoin, ObjectId::WaterCoin, ObjectId::DarkCoin, ObjectId::WindCoin};
    for (int i = 0; i < 4; ++i) Put(ids[i], {-0.9f, 0.3f, 0.3f * (i - 1.5f)});
    game.Wait(1);
    SpecialObjects::Create(SpecialObjects::WindChanger + 2);
    // No frame has run since Create, so the changer has to do its work at once.
    EXPECT_EQ(Count(ObjectId::FireCoin) + Count(ObjectId::WaterCoin) + Count(ObjectId::DarkCoin), 0);
    // Three that were turned and the one that was wind already.
    EXPECT_EQ(Count(ObjectId::WindCoin), 4);
    SpecialObjects::Create(SpecialObjects::CoinRemover);
    EXPECT_EQ(Count(ObjectId::WindCoin), 0);
    EXPECT_EQ(GlobalParam::instanceCoinNum, OnField());
}

TEST_F(Gimmick, TheDarkZoneSwallowsWhatHasNotLanded) {
    SpecialObjects::Create(SpecialObjects::DarkZone);
    const int before = GlobalParam::instanceCoinNum;
    // Shots straight through the void as it sweeps past the middle.
    for (int shot = 0; shot < 12; ++shot) {
        Field().coinShoter->ShotCoin(-3, 0.3f, 0);
        game.Wait(0.25);
    }
    game.Wait(2);
    // Each shot adds one to the count, so anything below before + 12 means that objects were lost
    // on the way.
    EXPECT_LT(GlobalParam::instanceCoinNum, before + 12);
    EXPECT_EQ(GlobalParam::instanceCoinNum, OnField());
}

TEST_F(Gimmick, TheTridentGoesAfterItsShotsAndSoonerForEveryBlow) {
    const Handle<GameObject> trident = SpecialObjects::Create(SpecialObjects::Trident);
    // 23 shots leave the trident standing. The coin below adds one as a shot and one as a blow, 23
    // + 1 + 1 = 25, so the shot alone would not be enough.
    Shots(23);
    game.Wait(0.2);
    EXPECT_FALSE(IsGone(trident));
    // A coin shot at it strikes it in the air: the shot and the blow make the two shots left.
    Field().coinShoter->ShotCoin(-3, 0.3f, 0.2f);
    game.Wait(1);
    EXPECT_TRUE(IsGone(trident));
}

TEST_F(Gimmick, ABonusTargetBurstsIntoTreasureWhenACoinHitsIt) {
    const Handle<GameObject> target = BunasTagetObj::Create({-1.2f, 0.8f, 0}).Object();
    game.Wait(0.1);
    const int before = GlobalParam::instanceCoinNum;
    // The target may be destroyed during the wait, so IsGone is asked before each round: it ends
    // the shooting and keeps the handle from being followed once it is empty.
    for (int shot = 0; shot < 6 && !IsGone(target); ++shot) {
        // Read afresh for each shot, so that the aim follows the target. At its starting height of
        // 0.8 the shot gets 0.2.
        const Vec3 at = target->Get<RigidBody>()->Position();
        Field().coinShoter->ShotCoin(-3, at.y - 0.6f, at.z);
        game.Wait(0.5);
    }
    game.Wait(1);
    EXPECT_TRUE(IsGone(target));
    EXPECT_GE(GlobalParam::instanceCoinNum, before + 3);
}

class Gear : public Gimmick {
protected:
    // The level is set before StartGiar, so that the gear's strength and interval come from it. A
    // gear that the field does not have yet is created at the third gear place and entered in the
    // table, where later calls find it.
    static GiarScript& Started(int gearId, int level) {
        GlobalParam::GiarLevel[gearId] = level;
        GiarScript* gear = Field().giarScripts[gearId];
        if (!gear)
            Field().giarScripts[gearId] = gear = &GiarScript::Create(gearId, Field().giarPos[2]->WorldPosition());
        gear->StartGiar(0);
        return *gear;
    }
};

TEST_F(Gear, TheHolyGrailSweepsAwayUpToItsStrengthOfHarm) {
    GiarScript& grail = Started(GearId::HolyGrail, 3);
    // Level 3 gives 1 + 300 / 100 = 4, so two of the six potions below stay.
    EXPECT_EQ(grail.koukaNum, 1 + 100 * 3 / 100);
    for (int i = 0; i < 6; ++i) Put(ObjectId::ParalysisPotion, {-1.0f + 0.25f * i, 0.3f, 0.5f});
    game.Wait(0.5);
    grail.DoGiar();
    EXPECT_EQ(Count(ObjectId::ParalysisPotion), 6 - grail.koukaNum);
}

// Fired again before its walls have gone, the push gear keeps them; lasting, it counts no shots.
TEST_F(Gear, ThePushGearsWallsStayWhenItFiresAgainBeforeTheyHide) {
    GiarScript& push = Started(GearId::PushGear, 0);
    GameObject* walls[2]{};
    int found = 0;
    push.DoGiar();
    for (GameObject* wall : Scene::FindAllWithTag("Wall")) {
        // The name picks out this gear's walls among whatever else carries the tag, and the bound
        // keeps a third from being written past the array.
        if (wall->name == "PushWall" && found < 2) walls[found++] = wall;
    }
    ASSERT_EQ(found, 2);
    EXPECT_TRUE(push.activeFlg);
    Shots(push.koukaNum);
    // Long enough for the gear to see that its shots are used up, yet short enough that the walls
    // have not hidden when it fires again.
    game.Wait(0.5);
    EXPECT_FALSE(push.activeFlg);
    push.DoGiar();
    // Had the second firing not called off the hiding due from the first, the walls would be
    // inactive after this wait.
    game.Wait(2);
    EXPECT_TRUE(walls[0]->IsActive());
    EXPECT_TRUE(walls[1]->IsActive());
}

TEST_F(Gear, TheAlchemyBoxDropsItsCoinsFromTheSides) {
    GiarScript& box = Started(GearId::AlchemyBox, 2);
    const int before = Count(ObjectId::NormalCoin);
    box.DoGiar();
    // The coins drop one after another, so the wait grows with their number: five would get 0.1 *
    // 5 + 0.5 = 1 second.
    game.Wait(0.1f * box.koukaNum + 0.5f);
    EXPECT_EQ(Count(ObjectId::NormalCoin), before + box.koukaNum);
    // Level 2 takes the cut off the interval twice. The clock has not moved since the gear fired,
    // so the whole interval is still to run.
    EXPECT_EQ(box.doCount, GameData::GiarData[GearId::AlchemyBox][GearCol::Interval] -
                               2 * GameData::GiarData[GearId::AlchemyBox][GearCol::IntervalCut]);
}

}  // namespace

// A spawner placed in the field's scene: its batches fall onto the real shelf, and it removes itself afterwards.
#include "FieldScene.h"
#include "data/ids/ObjectId.h"
#include "field/building/Pusher.h"
#include "field/objects/DropPoint.h"
#include "field/spawner/ObjInstance_XX.h"

namespace {

class SceneSpawner : public FieldScene {
protected:
    // Makes a spawner that only knows its batch; nothing falls before StartObjInstance() is
    // called.
    static ObjInstance_XX& Spawner(int batch) {
        auto& spawner = GameObject::Create("Spawner").Add<ObjInstance_XX>();
        spawner.randamInstance = batch;
        return spawner;
    }
};

TEST_F(SceneSpawner, EachBatchDropsItsCountOntoTheShelfAndThenRemovesItsObject) {
    Field().pusher->paused = true;  // nothing is pushed off meanwhile
    for (const int batch : {ObjInstance_XX::FixedObject, ObjInstance_XX::Coins, ObjInstance_XX::DarkObjects}) {
        const int before = OnField();
        // The spawner destroys its own object when done, so it is held by a handle that then turns
        // false. It must still live at 0.2 s and be gone by 2.2 s, with exactly four coins more on
        // the shelf.
        Handle<ObjInstance_XX> spawner = Spawner(batch);
        spawner->StartObjInstance(ObjectId::NormalCoin, DropPoint::Middle, 4);
        game.Wait(0.2);
        EXPECT_TRUE(spawner) << batch;
        game.Wait(2);
        EXPECT_FALSE(spawner) << batch;
        EXPECT_EQ(OnField(), before + 4) << batch;
    }
}

TEST_F(SceneSpawner, FromTheSidesItTakesTurnsRightFirstAndKeepsTheSideInUse) {
    Handle<ObjInstance_XX> spawner = Spawner(ObjInstance_XX::FixedObject);
    spawner->StartObjInstance(ObjectId::NormalCoin, DropPoint::Sides, 3);
    // The first side is set by the start call itself, so it is recorded before any frame runs.
    std::vector<int> sides{spawner->tmpObjPos};
    int last = 0;
    // Three drops give right, the other side, right. The side is read before each frame because
    // the frame may remove the spawner, and last keeps the final value. Many frames pass on one
    // side, so only changes are added.
    while (spawner) {
        last = spawner->tmpObjPos;
        if (last != sides.back()) sides.push_back(last);
        game.Frame();
    }
    EXPECT_EQ(sides, (std::vector<int>{DropPoint::RightSide, DropPoint::Sides, DropPoint::RightSide}));
    EXPECT_EQ(last, DropPoint::RightSide);
}

TEST_F(SceneSpawner, NothingToDropRemovesTheSpawnerAtOnce) {
    Handle<ObjInstance_XX> empty = Spawner(ObjInstance_XX::FixedObject);
    empty->StartObjInstance(ObjectId::NormalCoin, DropPoint::Middle, 0);
    // Raising the global count to its maximum makes the field count as full without placing a
    // coin. The first spawner has nothing to drop, the second asks for 5 and finds no room; both
    // must go within one frame.
    GlobalParam::instanceCoinNum = GlobalParam::maxInstanceCoinNum;
    const int before = OnField();
    Handle<ObjInstance_XX> full = Spawner(ObjInstance_XX::Coins);
    full->StartObjInstance(ObjectId::NormalCoin, DropPoint::Middle, 5);
    game.Frame();
    EXPECT_FALSE(empty);
    EXPECT_FALSE(full);
    EXPECT_EQ(OnField(), before);
}

TEST_F(SceneSpawner, AnUnknownBatchStoresTheValuesAndWaits) {
    // Batch 0 is none of the known ones. The start call keeps the number and the place, but the
    // spawner neither drops nor removes itself, so it is still there after a second.
    Handle<ObjInstance_XX> spawner = Spawner(0);
    spawner->StartObjInstance(ObjectId::NormalCoin, DropPoint::Left, 3);
    game.Wait(1);
    ASSERT_TRUE(spawner);
    EXPECT_EQ(spawner->tmpNum, 3);
    EXPECT_EQ(spawner->tmpObjPos, DropPoint::Left);
}

}  // namespace

/*
 * Checks that a scene keeps a single settings hub and that the hub finds sprites by number and
 * kind. AddHub puts a hub and its CallSinglton on a new object, and Hub() then returns the one in
 * charge.
 */
#include "platform/core/Log.h"
#include "state/hub/CallSinglton.h"
#include "support/SceneTest.h"

namespace {

using SceneHub = SceneTest;

SettingManerger& AddHub() {
    GameObject& object = GameObject::Create();
    auto& setting = object.Add<SettingManerger>();
    object.Add<CallSinglton>();
    return setting;
}

TEST_F(SceneHub, TheFirstHubOfEachSceneWins) {
    const Handle<SettingManerger> first = AddHub(), second = AddHub();
    Frames();
    EXPECT_EQ(&Hub(), first.Get());
    // The handle turns empty because the surplus hub is destroyed.
    EXPECT_FALSE(second);

    Scene::Clear();
    SettingManerger& next = AddHub();
    EXPECT_EQ(&Hub(), &next);
}

TEST_F(SceneHub, SpritesAreFoundByKindAndAMissingOneWarnsEachTime) {
    AddHub();
    EXPECT_EQ(Hub().GetSprite(3, SpriteType::Unit).Path(), "Unit/Unit_3");
    EXPECT_EQ(Hub().GetSprite(3, SpriteType::Enemy).Path(), "Enemy/Enemy_3");
    const int warnings = Log::Count(Log::Level::Warning);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(Hub().GetSprite(999, SpriteType::Orb));
    EXPECT_FALSE(Hub().GetSprite(3, static_cast<SpriteType>(8)));  // a kind with no path
    // Two repeated misses and one bad kind make three warnings.
    EXPECT_EQ(Log::Count(Log::Level::Warning), warnings + 3);
}

}  // namespace

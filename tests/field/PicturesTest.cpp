/*
 * Checks that the ids used by the data tables and the id lists lead to pictures that exist. The
 * tests gather ids from table columns, row numbers and enum ranges, then ask the hub, the theme or
 * the sprite store for each one. Places and effects are built for real instead, and their parts
 * are examined or the log is watched. Several tests compare the number of logged warnings before
 * and after, so a fallback that only warns also fails them.
 */
#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "data/EnemyData.h"
#include "data/GameData.h"
#include "data/ItemData.h"
#include "data/PlayerData.h"
#include "data/ids/Element.h"
#include "data/ids/MaterialKind.h"
#include "data/ids/ObjectId.h"
#include "data/ids/Status.h"
#include "field/look/BuildingLook.h"
#include "field/look/Effects.h"
#include "field/look/ObjectLook.h"
#include "platform/core/Log.h"
#include "platform/render/world/MeshRenderer.h"
#include "platform/render/world/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "state/hub/CallSinglton.h"
#include "state/hub/SettingManerger.h"
#include "support/SceneTest.h"
#include "theme/Marks.h"

namespace {

using namespace EnemyData;
using namespace GameData;
using namespace ItemData;
using namespace PlayerData;

// These two bounds are written by hand and not read from a table, so a new rarity is checked only
// once they are raised.
constexpr int kItemRarities = 6;
constexpr int kUnitRarities = 3;

class Pictures : public SceneTest {
protected:
    // Both singletons sit on one object, and the frames let them start before a test calls Hub().
    void SetUp() override {
        GameObject& object = GameObject::Create();
        object.Add<SettingManerger>();
        object.Add<CallSinglton>();
        Frames();
    }

    // The ids of one kind that some table names, or that stand for a row of their own table.
    static std::set<int> Column(const auto& table, auto column) {
        std::set<int> ids;
        // The set drops repeats, so a picture named by several rows is looked up once.
        for (int row = 0; row < table.Rows(); ++row) ids.insert(table[row][column]);
        return ids;
    }
    static std::set<int> Rows(const auto& table) {
        std::set<int> ids;
        // Here the row number itself is the id, whatever the row holds.
        for (int row = 0; row < table.Rows(); ++row) ids.insert(row);
        return ids;
    }
};

TEST_F(Pictures, EveryIdThatTheTablesUseHasItsPictureOfEachKind) {
    // Enemies are looked up by the number in their Picture column, not by their row, and the
    // placement tables below use the same numbers.
    const std::set<int> units = Rows(UnitDatas), enemies = Column(EnemyDatas, EnemyCol::Picture);
    const std::vector<std::pair<SpriteType, std::set<int>>> kinds = {
        {SpriteType::Unit, units},
        {SpriteType::UnitIcon, units},
        {SpriteType::UnitLongIcon, units},
        {SpriteType::Enemy, enemies},
        {SpriteType::Item, Rows(ItemDatas)},
        {SpriteType::Orb, Rows(OrbDatas)},
        {SpriteType::skill, Column(UnitDatas, UnitCol::Skill)},
        {SpriteType::leaderSkill, Column(UnitDatas, UnitCol::LeaderSkill)},
    };
    // Taken just before the lookups, so warnings from the set-up do not count against them.
    const int warnings = Log::Count(Log::Level::Warning);
    for (const auto& [type, ids] : kinds) {
        for (const int id : ids) {
            const Sprite sprite = Hub().GetSprite(id, type);
            EXPECT_TRUE(sprite) << "kind " << static_cast<int>(type) << ", id " << id;
            // A sprite can be found and still have no area; the width catches that.
            EXPECT_GT(sprite.Size().x, 0) << sprite.Path();
        }
    }
    EXPECT_EQ(Log::Count(Log::Level::Warning), warnings);

    // The placement tables hold a row for every enemy picture.
    for (const int picture : enemies) {
        EXPECT_TRUE(EnemyGraficDatas.Has(picture)) << picture;
        EXPECT_TRUE(EnemyCutinDatas.Has(picture)) << picture;
    }
}

TEST_F(Pictures, EveryPusherPictureAndMarkIsDrawn) {
    std::vector<std::string> paths;
    // Some paths are spelled out here and others come from the theme's functions; all go into one
    // list so that the last check can compare them with each other.
    for (int gear = 0; gear < GiarData.Rows(); ++gear) paths.push_back(fmt::format("Gear/Gear_{}", gear));
    for (int symbol = 0; symbol < SlotData.Rows(); ++symbol) paths.push_back(fmt::format("Slot/Slot_{}", symbol));
    for (int object = 0; object < ObjectId::Count; ++object) paths.push_back(fmt::format("Object/Object_{}", object));
    for (int kind = 0; kind < MaterialKind::Count; ++kind) paths.push_back(theme::sozaiSprite(kind).Path());
    // Unlike the loops that stop before a Count, this one includes its last value, TreasuryTicket.
    for (int goods = theme::Goods::Gold; goods <= theme::Goods::TreasuryTicket; ++goods) {
        paths.push_back(theme::normalItemsAtlas(goods).Path());
    }
    for (int element = 0; element < Element::Count; ++element) paths.push_back(theme::syuzokuMark(element).Path());
    for (int status = 0; status < Status::Count; ++status) paths.push_back(fmt::format("Ui/Status_{}", status));
    for (int rarity = 0; rarity < kItemRarities; ++rarity) paths.push_back(theme::itemFlameSprite(rarity).Path());
    for (int rarity = 0; rarity < kUnitRarities; ++rarity) paths.push_back(theme::unitFlame(rarity).Path());
    // The empty path is tested first, so Find() is never asked for a picture without a name.
    for (const std::string& path : paths) EXPECT_TRUE(!path.empty() && Sprite::Find(path)) << path;
    // A set keeps equal paths once, so two ids that lead to one file make it smaller than the
    // list.
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size()) << "two ids share a picture";
}

// The coins carry their pictures on their faces; the other objects are known by their shapes.
TEST_F(Pictures, EveryCoinOnTheShelfShowsItsFace) {
    int faces = 0;
    for (int object = 0; object < ObjectId::Count; ++object) {
        GameObject& shown = GameObject::Create();
        ObjectLook::Dress(shown, object);
        for (GameObject* part : shown.Children()) {
            const auto* renderer = part->Get<MeshRenderer>();
            // A part that is switched off or has no mesh shows no face and is not counted. Only
            // direct children are examined.
            if (!part->IsActive() || !renderer) continue;
            ++faces;
            EXPECT_TRUE(renderer->material.picture) << "object " << object;
        }
    }
    // The total also guards the loop itself: if Dress() made no visible parts, the checks inside
    // would never run, but the count would be 0.
    EXPECT_EQ(faces, 10) << "the ten kinds of coin, and nothing else";
}

TEST_F(Pictures, EveryPlaceIsBuiltOfStoneThatIsDrawn) {
    const int warnings = Log::Count(Log::Level::Warning);
    for (const auto place : {BuildingLook::Place::Tower, BuildingLook::Place::Arena, BuildingLook::Place::Trial,
                             BuildingLook::Place::Treasury}) {
        GameObject& building = GameObject::Create();
        BuildingLook::Build(building, place);
        // The bar gets a child object of its own, apart from the building. Nothing is inspected
        // here; the warning count alone decides.
        BuildingLook::AddBar(building.AddChild("Bar"), place);
    }
    EXPECT_EQ(Log::Count(Log::Level::Warning), warnings);
}

TEST_F(Pictures, EveryEffectThatTheTablesNameIsDrawn) {
    std::set<int> effects = Column(SkillDatas, SkillCol::Effect);
    // Skills and slot symbols may name the same effect; merge() adds only those not yet in the
    // set.
    effects.merge(Column(SlotData, SlotCol::Effect));
    for (int effect = 0; effect < EffectId::Count; ++effect) effects.insert(effect);
    // Erased last, because the columns or the loop above may have put it in. It stands for no
    // effect, so there is nothing to draw.
    effects.erase(EffectId::None);

    const int warnings = Log::Count(Log::Level::Warning);
    for (const int effect : effects) {
        GameObject& object = GameObject::Create();
        Effects::Add(object, effect);
        for (const Emitter& emitter : object.Get<ParticleSystem>()->Emitters()) {
            EXPECT_TRUE(emitter.sprite) << "effect " << effect;
        }
    }
    EXPECT_EQ(Log::Count(Log::Level::Warning), warnings);
}

}  // namespace

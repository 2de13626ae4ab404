/*
 * Builds the coin field under one root object and enters in the hub what other code needs from it.
 * Fixed and Trigger turn a Block into an object with a box body; AddShelf and AddCatchers lay out
 * the solid and the catching parts with them, and AddSpawning adds the pools, the save and the
 * spawner. AddSpawning reads CoinsPlayField back from the hub, so BuildField has to set it first.
 * The shelf's surface lies at y 0 and its front edge toward lower x.
 */
#include "field/BattleField.h"

#include "data/ids/ObjectId.h"
#include "field/FieldTags.h"
#include "field/catcher/CoinCacher.h"
#include "field/look/CameraRect_NoMove.h"
#include "field/look/FieldDimensions.h"
#include "field/look/GimmickLook.h"
#include "field/objects/CoinManager.h"
#include "field/objects/FieldObject.h"
#include "field/objects/SaveManager.h"
#include "field/pools/PoolManerger.h"
#include "field/pools/PooledCoin.h"
#include "field/shooter/CoinShoter.h"
#include "field/slot/SlotScript.h"
#include "platform/physics/RigidBody.h"
#include "state/hub/SettingManerger.h"

namespace {

using namespace FieldDimensions;

// Beyond what is drawn: the walls reach high, the shelf runs on far behind the bar.
constexpr float kWallTop = 3;
constexpr float kWallThickness = 0.3f;
constexpr float kBackX = 5.6f;
constexpr float kShelfDepth = 0.5f;
// Below the front edge: the zones of the catcher at its mouth, its trough below them, the gutters beside it, and the
// ground under everything, where whatever strays is lost.
constexpr float kCatcherTop = -0.45f, kCatcherBottom = -1.1f;
constexpr float kGutterTop = -0.3f;
// The zone for strays starts 0.1 below the bottom of the normal catcher and the gutters (-1.1), so
// their boxes do not overlap, and it ends on the ground, where things come to rest inside it.
constexpr float kLostTop = -1.2f, kLostBottom = -1.7f;
constexpr float kGroundTop = -1.7f;
constexpr float kOutskirts = 8;
// Taps land on a sheet over all of the shelf in view, from before its front edge to the wall behind the bar, and the
// shot starts half a unit above.
constexpr Block kTouchArea = Block::Between({-3.6f, 0.34f, -1.28f}, {kBackWallX, 0.36f, 1.28f});

// The start layout: rows of 9 from the front edge, every other one half a coin to the side.
constexpr int kStartRows = 8;
constexpr int kStartColumns = 9;
constexpr float kStartSpacing = 0.31f;
// Rows may lie closer than columns because of the sideways shift: neighbours in adjacent rows are
// 0.27 and 0.155 apart on the two axes, so about 0.311 between centres, no less than within a row.
constexpr float kStartRowSpacing = 0.27f;
constexpr float kStartLift = 0.002f;

// Positions by DropPoint, so their order must follow it: two on the middle line and two pairs
// mirrored in z.
const std::array<Vec3, DropPoint::Count> kDropPoints{{{-0.3f, 2.2f, 0},
                                                      {-0.5f, 2, -1.1f},
                                                      {-0.5f, 2, 1.1f},
                                                      {1.4f, 1.8f, 0},
                                                      {-0.2f, 1.8f, -1.25f},
                                                      {-0.2f, 1.8f, 1.25f}}};

// The block is read in the parent's space, so its numbers are field coordinates only while the
// parent stays unmoved at the origin.
GameObject& Fixed(GameObject& parent, const char* name, const char* tag, const Block& block) {
    GameObject& object = parent.AddChild(name);
    object.tag = tag;
    object.position = block.centre;
    object.Add<RigidBody>(RigidBody::Kind::Fixed, Collider::Box(block.size));
    return object;
}

GameObject& Trigger(GameObject& parent, const char* name, const Block& block, unsigned layer = 1,
                    RigidBody::Kind kind = RigidBody::Kind::Trigger) {
    GameObject& object = parent.AddChild(name);
    object.position = block.centre;
    RigidBody::Properties properties;
    properties.layer = layer;
    object.Add<RigidBody>(kind, Collider::Box(block.size), properties);
    return object;
}

void AddShelf(SettingManerger& hub, GameObject& root) {
    hub.baseObj = Fixed(root, "Shelf", FieldTag::kFloor,
                        Block::Between({kFrontEdgeX, -kShelfDepth, -kShelfHalfWidth}, {kBackX, 0, kShelfHalfWidth}));
    for (const float side : {-1.f, 1.f}) {
        // The wall begins where the gutter's zone in AddCatchers ends. Both must keep using
        // kSideWallEndX, or the opening and the zone below it drift apart.
        const Block wall = Block::Between({kSideWallEndX, -kShelfDepth, kShelfHalfWidth},
                                          {kBackX, kWallTop, kShelfHalfWidth + kWallThickness});
        Fixed(root, "SideWall", FieldTag::kWall, side < 0 ? wall.Mirrored() : wall);
    }
    // Stands 0.3 above the shelf's surface and reaches down to the ground, which leaves no gap
    // beneath it. Its thickness grows away from the shelf, so the face stays at kCatcherFrontX.
    Fixed(root, "CatcherFront", FieldTag::kWall,
          Block::Between({kCatcherFrontX - kWallThickness, kLostBottom, -kOutskirts},
                         {kCatcherFrontX, 0.3f, kOutskirts}));
    Fixed(root, "Ground", FieldTag::kWall,
          Block::Between({-kOutskirts, kGroundTop - 1, -kOutskirts}, {kOutskirts, kGroundTop, kOutskirts}));
}

void AddCatchers(SettingManerger& hub, GameObject& root) {
    GameObject& critical = Trigger(root, "CriticalZone", kCriticalZone);
    critical.Add<CatchZone>();
    GimmickLook::AddCriticalCatcher(critical);
    GameObject& dark = Trigger(root, "DarkZone", kDarkZone);
    dark.Add<CatchZone>();
    GimmickLook::AddDarkCatcher(dark);
    GameObject& normal = Trigger(root, "Catcher",
                                 Block::Between({kCatcherFrontX, kCatcherBottom, -kShelfHalfWidth},
                                                {kFrontEdgeX, kCatcherTop, kShelfHalfWidth}));

    const std::array<std::pair<GameObject*, CoinCacher::Zone>, 3> catchers{{{&normal, CoinCacher::Zone::Normal},
                                                                            {&critical, CoinCacher::Zone::Critical},
                                                                            {&dark, CoinCacher::Zone::Dark}}};
    // Each catcher, the normal one included, gets both special zones, so it can reach them while
    // they are inactive.
    for (const auto& [object, zone] : catchers) {
        auto& catcher = object->Add<CoinCacher>(zone);
        catcher.criticalZone2 = critical;
        catcher.DarkZone = dark;
    }
    // Switched off once their parts are added and wired. The hub gets a handle to the critical
    // zone here; the dark one is handed to the catchers alone.
    critical.SetActive(false);
    dark.SetActive(false);
    hub.criticalZone = critical;

    for (const float side : {-1.f, 1.f}) {
        const Block gutter = Block::Between({kCatcherFrontX, kCatcherBottom, kShelfHalfWidth},
                                            {kSideWallEndX, kGutterTop, kShelfHalfWidth + 2 * kGutterWidth});
        Trigger(root, "Gutter", side < 0 ? gutter.Mirrored() : gutter).Add<CoinDestroyer>();
    }
    Trigger(root, "Lost", Block::Between({-kOutskirts, kLostBottom, -kOutskirts}, {kOutskirts, kLostTop, kOutskirts}))
        .Add<CoinDestroyer>();
}

std::vector<Vec3> StartLayout() {
    std::vector<Vec3> places;
    // Half a coin's thickness lays it flat on the surface at y 0; the extra 0.002 keeps it from
    // starting in overlap with the shelf.
    const float y = kCoinThickness / 2 + kStartLift;
    for (int row = 0; row < kStartRows; ++row) {
        const float x = kFrontEdgeX + kCoinDiameter / 2 + 0.01f + row * kStartRowSpacing;
        const float shift = row % 2 == 0 ? -kStartSpacing / 4 : kStartSpacing / 4;
        for (int column = 0; column < kStartColumns; ++column) {
            // Column 4 is the middle. In row 0 the shift is -0.0775, so column 0 lies at -1.24 -
            // 0.0775 = -1.3175 and column 8 at 1.1625; odd rows mirror this.
            places.push_back({x, y, (column - (kStartColumns - 1) / 2.f) * kStartSpacing + shift});
        }
    }
    return places;
}

void AddSpawning(SettingManerger& hub, GameObject& root) {
    auto& pool = root.AddChild("CoinPool").Add<CoinPool>();
    pool.itemTemplate = [](GameObject& parent) -> PooledCoin& {
        return *FieldObject::CreateCoinBody(parent).Get<PooledCoin>();
    };
    hub.coinPool = pool;
    hub.Pool = PoolManerger::Create(root);

    auto& save = root.AddChild("FieldSave").Add<SaveManager>();
    save.coinPlayField = hub.CoinsPlayField;
    save.coinPos = StartLayout();
    hub.saveManager = save;

    auto& spawner = root.AddChild("Spawner").Add<CoinManager>();
    for (int id = 0; id < ObjectId::Count; ++id) {
        // The index in this list is the object id, so the loop must run from 0 without gaps. The
        // id is captured by value because the function outlives the loop.
        spawner.allSpawnableCoinsItems.push_back(
            [id](Vec3 position, Quat rotation) -> GameObject& { return FieldObject::Create(id, position, rotation); });
    }
    spawner.objectDropPos = kDropPoints;
    hub.coinManager = spawner;
}

}  // namespace

void BuildField(SettingManerger& hub) {
    CameraRect_NoMove::CreateBattleCamera();
    GameObject& root = GameObject::Create("Field");
    hub.CoinsPlayField = root.AddChild("CoinsPlayField");
    AddShelf(hub, root);
    AddCatchers(hub, root);
    AddSpawning(hub, root);

    GameObject& touch = Trigger(root, "TouchArea", kTouchArea, FieldLayer::kTouch, RigidBody::Kind::Target);
    touch.tag = FieldTag::kTouchArea;
    hub.tachArea = touch;
    hub.coinShoter = root.AddChild("Shooter").Add<CoinShoter>();
    hub.slotScript = SlotScript::Create();

    GameObject& fog = root.AddChild("PusherFog");
    GimmickLook::AddPusherFog(fog);
    fog.SetActive(false);
    hub.pusherFog = fog;
}

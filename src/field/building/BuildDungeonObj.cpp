/*
 * Builds the dungeon building around the shelf in two steps. OnCreate makes the look, the bar, the
 * back wall, the gutter walls, the places and the gears, and keeps handles to them; OnStart then
 * publishes those handles in the hub and applies the low-effects setting to the lights. The bar's
 * Pusher is the exception: AddPusher enters it in the hub during creation.
 */
#include "field/building/BuildDungeonObj.h"

#include "battle/hud/GameView.h"
#include "battle/skills/SkillControoler.h"
#include "data/ids/GearId.h"
#include "field/FieldTags.h"
#include "field/building/GutterWall.h"
#include "field/building/Pusher.h"
#include "field/gears/GiarScript.h"
#include "field/look/FieldDimensions.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/world/Light.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"

namespace {

using namespace FieldDimensions;

// The bar starts at the back of its stroke, its face at kBarFaceBackX. Its body, and the wall's, reach down into
// what lies below them, so that no coin can slip under their rounded edges.
constexpr float kBuriedDepth = 0.2f;
constexpr Vec3 kBarStart{kBarFaceBackX + kBarSize.x / 2, kBarSize.y / 2, 0};
// The body is 0.2 taller than the visible bar, and AddPusher lowers its collider by half of that.
// The top therefore still ends at kBarSize.y, while the bottom lies 0.2 below the shelf's surface.
constexpr Vec3 kBarBody{kBarSize.x, kBarSize.y + kBuriedDepth, kBarSize.z};
constexpr float kBarTravel = kBarFaceBackX - kBarFaceFrontX;
// The wall that scrapes coins off the bar reaches far above the dais.
constexpr float kBackWallTop = 4;
constexpr float kBackWallDepth = 2;

void AddPusher(GameObject& building, BuildingLook::Place place) {
    GameObject& bar = building.AddChild("PushBar");
    bar.tag = FieldTag::kBar;
    bar.position = kBarStart;
    auto& body = bar.Add<RigidBody>(RigidBody::Kind::Kinematic, Collider::Box(kBarBody, Vec3(0, -kBuriedDepth / 2, 0)));
    BuildingLook::AddBar(bar, place);
    // Pusher moves the bar's centre, not its face, so the far end is the start less the travel,
    // which brings the face to kBarFaceFrontX. Reach from skills is added beyond that.
    Hub().pusher = bar.Add<Pusher>(body, kBarStart.x - kBarTravel);
}

void AddBackWall(GameObject& building) {
    GameObject& wall = building.AddChild("BackWall");
    wall.tag = FieldTag::kWall;
    // Measured from the bar's top, not from the shelf: the wall ends 0.2 inside the bar, which
    // slides beneath it.
    const float bottom = kBarSize.y - kBuriedDepth;
    wall.position = {kBackWallX + kBackWallDepth / 2, (bottom + kBackWallTop) / 2, 0};
    wall.Add<RigidBody>(RigidBody::Kind::Fixed,
                        Collider::Box({kBackWallDepth, kBackWallTop - bottom, 4 * kShelfHalfWidth}));
}

}  // namespace

BuildDungeonObj& BuildDungeonObj::Create(BuildingLook::Place place) {
    GameObject& building = GameObject::Create("Building");
    return building.Add<BuildDungeonObj>(place);
}

void BuildDungeonObj::OnCreate() {
    GameObject& building = Object();
    parts_ = BuildingLook::Build(building, place_);
    AddPusher(building, place_);
    AddBackWall(building);
    for (int side = 0; side < 2; ++side) walls_[side] = GutterWall::Create(building, side);

    GameObject& enemyPlace = building.AddChild("EnemyPlace");
    enemyPlace.position = kEnemyPlace;
    enemyObjBuildPos_ = enemyPlace;
    for (const Vec3& place : kGearPlaces) {
        GameObject& gearPlace = building.AddChild("GearPlace");
        gearPlace.position = place;
        giarPos_.push_back(gearPlace);
    }
    pushGear_ = GiarScript::CreatePushGear(building);
    sideGear_ = GiarScript::CreateSideGear(building);
}

void BuildDungeonObj::OnStart() {
    SettingManerger& hub = Hub();
    if (hub.gameView) hub.gameView->doorTween = parts_.doorTweens;
    hub.doorTween = parts_.doorTweens;
    hub.wallObj = walls_;
    hub.enemyObjBuildPos = enemyObjBuildPos_;
    hub.giarPos = giarPos_;
    // Grows the list if it is too short and never shrinks it, so gears already entered under other
    // ids stay.
    if (hub.giarScripts.size() < GearId::Count) hub.giarScripts.resize(GearId::Count);
    hub.giarScripts[GearId::PushGear] = pushGear_;
    hub.giarScripts[GearId::SideGear] = sideGear_;
    if (GlobalParam::lowEffFlg) {
        for (const Handle<GameObject>& light : parts_.lighting) {
            if (light) light->SetActive(false);
        }
        if (parts_.sun) {
            // With the other lights off the sun is the one left of these parts, so it takes the
            // intensity meant for that.
            parts_.sun->intensity = parts_.sunIntensityAlone;
            parts_.sun->castsShadows = false;
        }
    }
}

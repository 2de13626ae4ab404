/*
 * Dresses objects on the field with meshes and looping or single showers of particles. Solid
 * shapes are gathered in a MeshBuilder and hung on a child object, while most particle systems sit
 * on the given object itself, so turning the child leaves their directions alone. Sizes come from
 * the radii and sizes in the header or from FieldDimensions, so a look follows when those measures
 * change. Nothing here moves or removes an object: that is left to the caller.
 */
#include "field/look/GimmickLook.h"

#include "field/look/Effects.h"
#include "field/look/FieldDimensions.h"
#include "platform/render/mesh/MeshBuilder.h"
#include "platform/render/mesh/Polygon.h"
#include "platform/render/world/MeshRenderer.h"
#include "platform/render/world/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace GimmickLook {
namespace {

constexpr Color kGold = Color::Hex(0xffc840);
constexpr Color kVoid = Color::Hex(0x7a20c0);

// Additive light can only brighten what lies behind it, so a dark colour drawn with it stays
// faint.
Material Glowing() {
    return {.shading = Material::Shading::Unlit, .blend = Material::Blend::Additive};
}

// A material passed in replaces the default whole, shadow included, and is not merged with it.
void Show(GameObject& object, MeshBuilder& builder, Material material = {.castsShadow = true}) {
    object.AddChild("Look").Add<MeshRenderer>(builder.Build(), material);
}

// Sparse motes that loop until they are stopped, shrinking to a quarter of their size as they
// drift. The rise is their upward speed.
Emitter Motes(const char* sprite, Color color, int count, Vec3 area, float rise) {
    Emitter motes;
    motes.sprite = sprite;
    motes.color = color;
    motes.count = count;
    motes.loop = true;
    motes.life = 1.2f;
    motes.size = 0.12f;
    motes.endSize = 0.03f;
    motes.area = area;
    motes.velocity = {0, rise, 0};
    motes.variety = 0.5f;
    return motes;
}

}  // namespace

void AddBonusTarget(GameObject& object) {
    MeshBuilder purse;
    purse.With({Color::Hex(0xc04a30), 0, 0.4f}).Sphere(kBonusTargetRadius * 0.8f, 14);
    purse.With({Color::Hex(0xffd040), 1, 0.8f}).At({0, kBonusTargetRadius * 0.75f, 0}).Torus(0.1f, 0.04f);
    // The coin on the purse's front, turned so that its flat face looks along x toward the camera.
    // Its centre lies at 0.32 * 0.78 = 0.25, just inside the ball's 0.256, so about half its
    // thickness shows.
    purse.With({Color::Hex(0xffd040), 1, 0.9f})
        .At({-kBonusTargetRadius * 0.78f, 0, 0}, Euler(0, 0, 90))
        .Cylinder(0.1f, 0.03f, 12);
    // The side's sign flips both the place and the tilt, which makes the wings mirror each other.
    for (const float side : {-1.f, 1.f}) {
        purse.With({Color::Hex(0xfff4e0), 0, 0.3f})
            .At({0.05f, 0.08f, side * 0.36f}, Euler(side * 20, 0, 0))
            .Box({0.18f, 0.2f, 0.3f}, 0.04f);
    }
    Show(object, purse);
    object.Add<ParticleSystem>(std::vector<Emitter>{Motes("Effect/Star", kGold, 8, {0.3f, 0.3f, 0.3f}, 0.3f)});
}

void AddTornado(GameObject& object, Side side) {
    const Color colour = side == Side::Party ? Color::Hex(0x80ffb0) : Color::Hex(0xc060ff);
    Emitter swirl;
    swirl.sprite = "Effect/Smoke";
    swirl.color = colour.WithAlpha(0.6f);
    swirl.count = 40;
    swirl.loop = true;
    swirl.life = 1.2f;
    swirl.size = 0.35f;
    swirl.endSize = 0.7f;
    swirl.ring = 0.15f;
    swirl.widen = 0.5f;
    swirl.swirl = 540;
    swirl.velocity = {0, 1.6f, 0};
    swirl.variety = 0.3f;
    // Copied only once the swirl is complete, so that the leaves keep its ring, widening, turn and
    // climb and travel with the smoke. Motion set on the swirl below this line would not reach
    // them.
    Emitter leaves = swirl;
    leaves.sprite = side == Side::Party ? "Effect/Leaf" : "Effect/Shard";
    leaves.color = colour;
    leaves.count = 16;
    leaves.size = 0.12f;
    leaves.endSize = 0.12f;
    leaves.tumble = true;
    object.Add<ParticleSystem>(std::vector<Emitter>{swirl, leaves});
}

// Neither emitter loops, so the circle and its burst play out by themselves. The circle lies flat
// and lasts 3 seconds, three times as long as the pieces thrown up from it.
void AddCoinChanger(GameObject& object, Change change, float radius) {
    const Color colour = change == Change::ToWind ? Color::Hex(0x60ff90) : Color::Hex(0xff6060);
    Emitter circle;
    circle.sprite = "Effect/MagicCircle";
    circle.color = colour;
    circle.facing = Emitter::Facing::Up;
    // An emitter's size is its full width, hence twice the radius.
    circle.size = radius * 2;
    circle.life = 3;
    circle.spin = 60;
    circle.fadeOut = 0.3f;
    Emitter burst;
    burst.sprite = change == Change::ToWind ? "Effect/Leaf" : "Effect/Shard";
    burst.color = colour;
    burst.count = 24;
    burst.life = 1;
    burst.size = 0.15f;
    // Starts the pieces well within the circle's edge: for a radius of 1 they rise from a ring of
    // 0.6.
    burst.ring = radius * 0.6f;
    burst.velocity = {0, 1.2f, 0};
    burst.tumble = true;
    object.Add<ParticleSystem>(std::vector<Emitter>{circle, burst});
}

GameObject& AddTrident(GameObject& object) {
    const Vec3 size = kTridentSize;
    MeshBuilder trident;
    const Paint steel{Color::Hex(0xb0c0d8), 1, 0.8f}, gold{Color::Hex(0xe0b040), 1, 0.8f};
    // Measured up from the object, which is the trident's foot. The shaft is 1.2 long and centred
    // at 0.6, so it runs from 0 to 1.2, where the crossbar lies. The prongs take the last 0.3 of
    // the height of 1.5.
    trident.With(steel).At({0, size.y * 0.4f, 0}).Cylinder(0.04f, size.y * 0.8f, 8);
    trident.With(gold).At({0, size.y * 0.8f, 0}).Box({0.08f, 0.06f, size.z}, 0.01f);
    for (const float z : {-size.z / 2 + 0.03f, 0.f, size.z / 2 - 0.03f}) {
        trident.With(steel).At({0, size.y * 0.8f, z}).Cone(0.035f, size.y * 0.2f, 6);
    }
    Show(object, trident);
    GameObject& flash = object.AddChild("Arrival");
    flash.position = {0, size.y / 2, 0};
    // Counter's emitters don't loop, but Add sets no end to the object that carries them. That is
    // why it is returned.
    Effects::Add(flash, EffectId::Counter);
    return flash;
}

void AddDarkZone(GameObject& object) {
    MeshBuilder core;
    core.With({Color::Hex(0x100018), 0, 0}).Sphere(kDarkZoneRadius * 0.55f, 16);
    // The empty material stands in for Show's default, so the core does not ask for a shadow as
    // the solid looks do.
    Show(object, core, {});
    Emitter swirl;
    swirl.sprite = "Effect/Smoke";
    swirl.color = kVoid.WithAlpha(0.8f);
    swirl.count = 24;
    swirl.loop = true;
    swirl.life = 1;
    swirl.size = 0.4f;
    swirl.endSize = 0.1f;
    swirl.ring = kDarkZoneRadius;
    swirl.swirl = 300;
    // Draws the smoke inward from the ring at 0.45 toward the core, whose radius is about 0.25. It
    // shrinks from 0.4 to 0.1 on the way.
    swirl.gather = true;
    swirl.glow = 0.4f;
    object.Add<ParticleSystem>(std::vector<Emitter>{swirl});
}

void AddCriticalCatcher(GameObject& object) {
    MeshBuilder light;
    // The sheet's width takes the zone's z and its height the zone's x, 1.6 by 0.55. The turn
    // below lays it flat with the width across the shelf, so the two must change together.
    light.With({kGold, 0, 0, 1}).Sheet({FieldDimensions::kCriticalZone.size.z, FieldDimensions::kCriticalZone.size.x});
    GameObject& sheet = object.AddChild("Look");
    sheet.rotation = Euler(-90, 90, 0);
    sheet.Add<MeshRenderer>(light.Build(), Glowing()).tint = kGold.WithAlpha(0.8f);
    object.Add<ParticleSystem>(
        std::vector<Emitter>{Motes("Effect/Star", kGold, 12, FieldDimensions::kCriticalZone.size * 0.5f, 0.8f)});
}

// Laid out like the critical zone but 3 wide, the full shelf. Its centre is at y -0.35 against
// -0.3, so where both are shown the critical light lies just above this one.
void AddDarkCatcher(GameObject& object) {
    MeshBuilder light;
    light.With({kVoid, 0, 0, 1}).Sheet({FieldDimensions::kDarkZone.size.z, FieldDimensions::kDarkZone.size.x});
    GameObject& sheet = object.AddChild("Look");
    sheet.rotation = Euler(-90, 90, 0);
    sheet.Add<MeshRenderer>(light.Build(), Glowing());
    object.Add<ParticleSystem>(
        std::vector<Emitter>{Motes("Effect/Smoke", kVoid, 12, FieldDimensions::kDarkZone.size * 0.5f, 0.5f)});
}

void AddSkillWall(GameObject& object) {
    constexpr Color kCrystal = Color::Hex(0x3c78d8);
    constexpr Color kLight = Color::Hex(0xb8ecff);
    constexpr int kSpikes = 3;
    // The left wall is the right one mirrored, which leaves its size unchanged, so one look serves
    // both.
    const Vec3 size = FieldDimensions::kRightGutterWall.size;
    // A block of blue crystal, banded with light and crowned with spikes, so that it reads as raised by magic.
    MeshBuilder wall;
    wall.With({kCrystal, 0.3f, 0.9f, 0.3f}).Box(size, 0.03f);
    // Each band is slightly larger than the block, here by 0.01 on a side, so that it shows
    // outside the crystal and does not share its faces.
    wall.With({kLight, 0, 1, 1}).Box({size.x + 0.02f, 0.04f, size.z + 0.02f});
    wall.With({kLight, 0, 1, 1}).At({0, size.y / 2, 0}).Box({size.x + 0.03f, 0.04f, size.z + 0.03f});
    for (int spike = 0; spike < kSpikes; ++spike) {
        // Spreads the spikes evenly about the middle: with a length of 0.8 they stand at -0.27, 0
        // and 0.27.
        const float x = (static_cast<float>(spike) - (kSpikes - 1) / 2.f) * size.x / kSpikes;
        wall.With({kCrystal.Mixed(kLight, 0.4f), 0.2f, 1, 0.6f}).At({x, size.y / 2, 0}).Cone(0.11f, 0.3f, 6);
    }
    wall.Outline(0.012f, Color::Hex(0x081428));
    Show(object, wall);
    // The halo has a mesh of its own because it needs the additive material, and so that the dark
    // outline does not run round it. It reaches 0.05 beyond the block on each side.
    MeshBuilder halo;
    halo.With({kLight, 0, 0, 1}).Box(size + Vec3(0.1f));
    object.AddChild("Glow").Add<MeshRenderer>(halo.Build(), Glowing()).tint = kLight.WithAlpha(0.25f);
    object.Add<ParticleSystem>(std::vector<Emitter>{Motes("Effect/Star", kLight, 10, size * 0.5f, 0.6f)});
}

void AddPusherFog(GameObject& object) {
    Emitter fog;
    fog.sprite = "Effect/Smoke";
    fog.color = Color::Hex(0x303048, 0.9f);
    fog.count = 30;
    fog.loop = true;
    fog.life = 3;
    fog.size = 1.2f;
    fog.endSize = 1.6f;
    // The shelf is not centred on the origin. Between its front edge at -2.2 and the back wall at
    // 1.05 the middle is about -0.6.
    fog.offset = {-0.6f, 0.3f, 0};
    fog.area = {1.4f, 0.2f, 1.4f};
    fog.scatter = 0.1f;
    fog.glow = 0;
    fog.fadeIn = 0.3f;
    object.Add<ParticleSystem>(std::vector<Emitter>{fog});
}

}  // namespace GimmickLook

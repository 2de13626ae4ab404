/*
 * Builds the gears' looks out of simple shapes and hangs them as children below the object given,
 * so the caller can move that object and the look follows. A device is a solid pedestal, a flat
 * picture above it and a hidden glow for the caller to switch on. The walls and rollers are single
 * meshes centred on their object.
 */
#include "field/look/GearLook.h"

#include <fmt/format.h>

#include "field/look/Effects.h"
#include "platform/render/mesh/MeshBuilder.h"
#include "platform/render/mesh/Polygon.h"
#include "platform/render/world/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace GearLook {
namespace {

constexpr float kPictureSize = 0.55f;
constexpr float kPedestalHeight = 0.12f;
const Paint kBrass{Color::Hex(0xd8a840), 1, 0.7f};
const Paint kIron{Color::Hex(0x5a5e68), 1, 0.5f};

}  // namespace

GameObject& AddDevice(GameObject& object, int gearId) {
    MeshBuilder pedestal;
    pedestal.With(kIron).At({0, kPedestalHeight / 2, 0}).Cylinder(0.2f, kPedestalHeight, 12);
    pedestal.With(kBrass).At({0, kPedestalHeight, 0}).Torus(0.19f, 0.03f);
    object.AddChild("Pedestal").Add<MeshRenderer>(pedestal.Build(), Material{.castsShadow = true});

    GameObject& picture = object.AddChild("Device");
    // Raised by half its own height, so that its lower edge rests on the pedestal: 0.12 + 0.55 / 2
    // = 0.395.
    picture.position = {0, kPedestalHeight + kPictureSize / 2, 0};
    // Turns the sheet to face the camera, which looks along +x.
    picture.rotation = Euler(0, -90, 0);
    MeshBuilder sheet;
    sheet.Sheet({kPictureSize, kPictureSize});
    picture.Add<MeshRenderer>(sheet.Build(), Material{.picture = fmt::format("Gear/Gear_{}", gearId),
                                                      .shading = Material::Shading::Unlit,
                                                      .blend = Material::Blend::Alpha});

    GameObject& glow = object.AddChild("AtWork");
    glow.position = picture.position;
    Effects::Add(glow, EffectId::GearAtWork);
    glow.SetActive(false);
    return glow;
}

void AddPushWall(GameObject& object, Vec3 size) {
    MeshBuilder wall;
    wall.With(kIron).Box(size, 0.02f);
    // The brass cap is 0.02 deeper than the wall, so it stands out 0.01 on either side and their
    // faces don't coincide.
    wall.With(kBrass).At({0, size.y / 2, 0}).Box({size.x, 0.04f, size.z + 0.02f}, 0.01f);
    for (const float x : {-size.x / 3, 0.f, size.x / 3}) {
        wall.With(kBrass).At({x, 0, 0}).Cylinder(0.03f, size.y * 0.8f, 8);
    }
    object.AddChild("Look").Add<MeshRenderer>(wall.Build(), Material{.castsShadow = true});
}

void AddRoller(GameObject& object) {
    MeshBuilder cog;
    // The cog is extruded along the y axis after the turn. Starting half a thickness down, at
    // -0.12, puts its middle on the object.
    cog.With(kBrass)
        .At({0, -kRollerThickness / 2, 0}, Euler(-90, 0, 0))
        .Extrude(Polygon::Cog(10, kRollerRadius, kRollerRadius * 0.8f), kRollerThickness, 0.01f);
    cog.With(kIron).Cylinder(kRollerRadius * 0.35f, kRollerThickness + 0.04f, 10);
    object.AddChild("Look").Add<MeshRenderer>(cog.Build(), Material{.castsShadow = true});
}

}  // namespace GearLook

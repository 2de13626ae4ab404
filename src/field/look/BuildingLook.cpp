/*
 * Builds the scenery of a battle from meshes made in code and hands back the pieces that are
 * controlled later: door tweens, torches and sun. Build picks the palette of the place and runs
 * the helpers, which hang child objects below the building; AddBar dresses the separate bar from
 * the same palette. A helper gathers shapes in one MeshBuilder per material, then Solid or Masoned
 * turns each into a rendered child. Larger x lies farther back towards the gate, z runs across the
 * shelf, and y = 0 is the shelf's surface.
 */
#include "field/look/BuildingLook.h"

#include <algorithm>

#include "field/look/FieldDimensions.h"
#include "field/look/HoardLook.h"
#include "platform/render/mesh/MeshBuilder.h"
#include "platform/render/world/Atmosphere.h"
#include "platform/render/world/Light.h"
#include "platform/render/world/MeshRenderer.h"
#include "platform/render/world/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace BuildingLook {
namespace {

using namespace FieldDimensions;

// What tells the four places apart.
struct Palette {
    // The tables in PaletteOf fill these fields by position, so a field moved or inserted here
    // shifts the values after it in all four tables.
    Color skyTop, skyBottom;
    Color ambientSky, ambientEquator, ambientGround;
    Color fog;
    // Plain 0xRRGGBB numbers, because Stone and Brass take them in that form and do the conversion
    // to Color themselves.
    uint32_t stone, stoneDark, trim, wood, banner;
    Color sun;
    float sunIntensity;
    // When false, AddTorches makes nothing and Parts::lighting comes back empty.
    bool torches;
    float wallHeight;  // low under an open sky
};

// The tables are built on the first call and last as long as the program, so callers may hold on
// to the reference.
const Palette& PaletteOf(Place place) {
    static const Palette kTower{Color::Hex(0x0c0a24),
                                Color::Hex(0x2a2050),
                                Color::Hex(0x8a86c0),
                                Color::Hex(0x4a3e60),
                                Color::Hex(0x140c10),
                                Color::Hex(0x140f28, 0.55f),
                                0x4a4866,
                                0x2a2840,
                                0xd8a840,
                                0x6a4020,
                                0x7a1830,
                                Color::Hex(0xffe0b0),
                                0.9f,
                                true};
    static const Palette kArena{Color::Hex(0x3a70c8),
                                Color::Hex(0xf0b070),
                                Color::Hex(0xc0d4ff),
                                Color::Hex(0x9a8070),
                                Color::Hex(0x302018),
                                Color::Hex(0xe0b080, 0.35f),
                                0xb89870,
                                0x7a6048,
                                0xe0c060,
                                0x8a5a30,
                                0xc03020,
                                Color::Hex(0xfff0d0),
                                1.1f,
                                false};
    static const Palette kTrial{Color::Hex(0x0a2a30),
                                Color::Hex(0x3a8070),
                                Color::Hex(0x90d0c0),
                                Color::Hex(0x406858),
                                Color::Hex(0x0a1410),
                                Color::Hex(0x103a38, 0.5f),
                                0x4a6a60,
                                0x263a36,
                                0x80e0c0,
                                0x4a3a28,
                                0x2a8070,
                                Color::Hex(0xd0fff0),
                                0.95f,
                                false};
    static const Palette kTreasury{Color::Hex(0x2a0a30),
                                   Color::Hex(0x80406a),
                                   Color::Hex(0xffd890),
                                   Color::Hex(0x8a5a30),
                                   Color::Hex(0x201008),
                                   Color::Hex(0x3a1a20, 0.4f),
                                   0x8a6a3a,
                                   0x5a3a1a,
                                   0xffd040,
                                   0x7a3a1a,
                                   0x9a2060,
                                   Color::Hex(0xffe8a0),
                                   1,
                                   true};
    switch (place) {
        case Place::Arena: return kArena;
        case Place::Trial: return kTrial;
        case Place::Treasury: return kTreasury;
        // Tower, and also any place added to the enum without a case of its own, gets the tower's
        // colours.
        default: return kTower;
    }
}

Paint Stone(uint32_t rgb) {
    return {Color::Hex(rgb), 0, 0.15f};
}
Paint Brass(uint32_t rgb) {
    return {Color::Hex(rgb), 1, 0.7f};
}

constexpr float kBackX = 5.6f;  // where the shelf and its walls end, far behind the bar
constexpr float kGroundY = -1.6f;

// The stone's tiles, pale so that each place's colours show through; one repeat covers this much, in world units.
constexpr const char* kMasonry = "Texture/Masonry";
constexpr const char* kSlabs = "Texture/Slabs";
constexpr Vec2 kBrickTile{1.2f, 1.2f};
constexpr Vec2 kSlabTile{1.2f, 1.2f};

// Builds the mesh and puts it on a new child of its own with a single material. Shapes that need
// another picture or another shadow setting therefore need another builder and another call. With
// no picture given, the paint's own colour is all there is.
GameObject& Solid(GameObject& parent, MeshBuilder& builder, bool shadows = true, Sprite picture = {}) {
    GameObject& object = parent.AddChild("Scenery");
    Material material{.picture = picture, .shading = Material::Shading::Shiny, .receivesShadow = shadows};
    object.Add<MeshRenderer>(builder.Build(), material);
    return object;
}

// Stone laid in the given tiles.
GameObject& Masoned(GameObject& parent, MeshBuilder& builder, const char* tiles, Vec2 tile) {
    // The tile size has to be set before Solid, which builds the mesh from the builder as it
    // stands.
    builder.Tile(tile);
    return Solid(parent, builder, true, tiles);
}

void AddCabinet(GameObject& building, const Palette& palette) {
    // Three builders for three materials: the cabinet is plain, the walls carry masonry and the
    // shelf slabs. The shelf's box is 0.1 high and centred at -0.05, which puts its upper face at
    // exactly y = 0, the level that the other heights are measured from.
    MeshBuilder cabinet, walls, shelf;
    // The shelf's top, in a lighter stone, and the body below it.
    shelf.With(Stone(palette.stone))
        .At({(kFrontEdgeX + kBackX) / 2, -0.05f, 0})
        .Box({kBackX - kFrontEdgeX, 0.1f, 2 * kShelfHalfWidth});
    walls.With(Stone(palette.stoneDark))
        .At({(kCatcherFrontX + kBackX) / 2, -0.9f, 0})
        .Box({kBackX - kCatcherFrontX, 1.4f, 2 * kShelfHalfWidth + 1.4f});
    // The trim along the front edge, where coins teeter.
    cabinet.With(Brass(palette.trim)).At({kFrontEdgeX + 0.02f, -0.03f, 0}).Box({0.04f, 0.06f, 2 * kShelfHalfWidth});
    // The walls beside the shelf, and the brass rails on them.
    for (const float side : {-1.f, 1.f}) {
        // Half of the wall's 0.12 thickness, so that its inner face stands exactly at
        // kShelfHalfWidth and takes nothing from the shelf's width.
        const float z = side * (kShelfHalfWidth + 0.06f);
        walls.With(Stone(palette.stoneDark))
            .At({(kSideWallEndX + kBackX) / 2, kSideWallHeight / 2, z})
            .Box({kBackX - kSideWallEndX, kSideWallHeight, 0.12f}, 0.01f);
        // The rail is 0.04 high and centred 0.02 above the wall, so it rests on the wall's top
        // without sinking in. Being 0.16 wide on a wall of 0.12, it overhangs by 0.02 on either
        // side.
        cabinet.With(Brass(palette.trim))
            .At({(kSideWallEndX + kBackX) / 2, kSideWallHeight + 0.02f, z})
            .Box({kBackX - kSideWallEndX, 0.04f, 0.16f}, 0.01f);
        // The gutter beside the front, a dark channel below the shelf's level.
        cabinet.With(Stone(0x101018))
            .At({(kFrontEdgeX + kSideWallEndX) / 2, -0.35f, side * (kShelfHalfWidth + 0.28f)})
            .Box({kSideWallEndX - kFrontEdgeX, 0.1f, 0.5f});
        cabinet.With(Brass(palette.trim))
            .At({(kCatcherFrontX + kSideWallEndX) / 2, -0.02f, side * (kShelfHalfWidth + 0.58f)})
            .Box({kSideWallEndX - kCatcherFrontX, 0.05f, 0.08f});
    }
    // The catcher's trough, glowing gold from within.
    cabinet.With({Color::Hex(0x2a1a08), 0.6f, 0.5f})
        .At({(kCatcherFrontX + kFrontEdgeX) / 2, -0.55f, 0})
        .Box({kFrontEdgeX - kCatcherFrontX, 0.1f, 2 * kShelfHalfWidth});
    // The front board reaches from -0.3 up to 0, so its upper edge is level with the shelf and
    // does not rise above it.
    cabinet.With(Brass(palette.trim))
        .At({kCatcherFrontX, -0.15f, 0})
        .Box({0.06f, 0.3f, 2 * kShelfHalfWidth + 1.2f}, 0.01f);
    Solid(building, cabinet);
    Masoned(building, walls, kMasonry, kBrickTile);
    Masoned(building, shelf, kSlabs, kSlabTile);

    GameObject& glow = building.AddChild("CatcherGlow");
    // The trough's upper face is at -0.5; the sheet hangs 0.05 above it so that the two surfaces
    // do not coincide.
    glow.position = {(kCatcherFrontX + kFrontEdgeX) / 2, -0.45f, 0};
    MeshBuilder light;
    light.With({Color::Hex(0xffc040), 0, 0, 1}).Sheet({2 * kShelfHalfWidth, kFrontEdgeX - kCatcherFrontX});
    // Lays the sheet flat and turns it so that its first measure runs across the shelf along z.
    // That is why the shelf's width comes first in the sheet's size and the trough's depth second.
    glow.rotation = Euler(-90, 90, 0);
    glow.Add<MeshRenderer>(light.Build(),
                           Material{.shading = Material::Shading::Unlit, .blend = Material::Blend::Additive});
}

void AddDais(GameObject& building, const Palette& palette) {
    MeshBuilder dais, trim;
    // The dais runs from the back wall's line to the door, so this needs kDoorX to be the greater
    // of the two.
    const float depth = kDoorX - kBackWallX;
    // The block starts at the bar's height instead of at the shelf, which leaves a slot below it
    // for a bar that rests on y = 0. It must stay higher than kBarSize.y, or the box would get a
    // negative height. The extra 0.24 in width covers both side walls, 0.12 each.
    dais.With(Stone(palette.stone))
        .At({kBackWallX + depth / 2, (kBarSize.y + kDaisHeight) / 2, 0})
        .Box({depth, kDaisHeight - kBarSize.y, 2 * kShelfHalfWidth + 0.24f}, 0.02f);
    // Centred on the upper front edge of the dais, so the brass stands out 0.025 both forwards and
    // upwards.
    trim.With(Brass(palette.trim)).At({kBackWallX, kDaisHeight, 0}).Box({0.05f, 0.05f, 2 * kShelfHalfWidth + 0.24f});
    trim.With(Stone(palette.stoneDark))
        .At({kBackWallX + 0.01f, kBarSize.y + 0.2f, 0})
        .Box({0.02f, 0.12f, 2 * kShelfHalfWidth});
    Masoned(building, dais, kSlabs, kSlabTile);
    Solid(building, trim);
}

// The wall behind the enemy with its gate, whose two leaves open for each room.
std::array<Handle<Tween>, 2> AddGate(GameObject& building, const Palette& palette, Place place) {
    // The opening's size; the pillars, the leaves, their hinges and the dark behind them are all
    // worked out from these two numbers.
    constexpr float kGateWidth = 2.2f, kGateHeight = 2.6f;
    const float kWallHeight = palette.wallHeight;
    MeshBuilder wall, trim;
    for (const float side : {-1.f, 1.f}) {
        // Half of the wall piece's width of 5 is added to half the gate, so each piece begins
        // right at the opening: its middle is at 1.1 + 2.5 = 3.6 and it covers 1.1 to 6.1.
        const float z = side * (kGateWidth / 2 + 2.5f);
        wall.With(Stone(palette.stoneDark))
            .At({kDoorX + 0.3f, kWallHeight / 2 + kDaisHeight, z})
            .Box({0.6f, kWallHeight, 5}, 0.05f);
        // Pillars either side of the gate.
        wall.With(Stone(palette.stone))
            .At({kDoorX, kDaisHeight + kGateHeight / 2 + 0.2f, side * (kGateWidth / 2 + 0.2f)})
            .Box({0.5f, kGateHeight + 0.4f, 0.4f}, 0.04f);
    }
    const float lintel = std::max(kWallHeight - kGateHeight, 0.4f);
    wall.With(Stone(palette.stoneDark))
        .At({kDoorX + 0.3f, kDaisHeight + kGateHeight + lintel / 2, 0})
        .Box({0.6f, lintel, kGateWidth + 0.2f});
    trim.With(Brass(palette.trim))
        .At({kDoorX - 0.05f, kDaisHeight + kGateHeight + 0.25f, 0})
        .Box({0.2f, 0.25f, kGateWidth + 0.9f}, 0.03f);
    // Banners that hang from the wall, where it stands high enough.
    for (const float side : {-1.f, 1.f}) {
        if (kWallHeight < kGateHeight + 2) break;
        trim.With({Color::Hex(palette.banner), 0, 0.3f})
            .At({kDoorX - 0.02f, kDaisHeight + 3.6f, side * 2.4f})
            .Box({0.04f, 2.4f, 0.9f});
        trim.With(Brass(palette.trim)).At({kDoorX - 0.05f, kDaisHeight + 4.8f, side * 2.4f}).Box({0.08f, 0.08f, 1.1f});
    }
    Masoned(building, wall, kMasonry, kBrickTile);
    Solid(building, trim);

    // The dark beyond the gate.
    MeshBuilder beyond;
    beyond.With({Color::Hex(0x050308), 0, 0})
        .At({kDoorX + 0.5f, kDaisHeight + kGateHeight / 2, 0})
        .Box({0.1f, kGateHeight, kGateWidth});
    Solid(building, beyond, false);

    std::array<Handle<Tween>, 2> tweens;
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.f : 1.f;
        GameObject& hinge = building.AddChild("GateLeaf");
        // The hinge object sits at the outer edge of the opening and the leaf is its child, so
        // turning the hinge swings the leaf about that edge and not about its own middle.
        hinge.position = {kDoorX, kDaisHeight, side * kGateWidth / 2};
        MeshBuilder leaf;
        // The leaf's middle as seen from its hinge, a quarter of the gate's width towards the
        // centre. For side -1 the hinge is at z = -1.1 and the middle at +0.55, so the leaf covers
        // -1.1 to 0 and meets the other one at the centre.
        const float middle = -side * kGateWidth / 4;
        if (place == Place::Arena) {
            // An iron grille, through which the dark shows.
            for (int bar = 0; bar < 5; ++bar) {
                // With a gate 2.2 wide the bars stand 0.2 apart, from 0.4 before the leaf's middle
                // to 0.4 after it, which leaves them inside its width of 1.1.
                leaf.With(Brass(0x50545c))
                    .At({0, kGateHeight / 2, middle + (bar - 2) * kGateWidth / 11})
                    .Box({0.06f, kGateHeight, 0.06f});
            }
            for (const float y : {0.3f, kGateHeight / 2, kGateHeight - 0.3f}) {
                leaf.With(Brass(0x50545c)).At({0, y, middle}).Box({0.07f, 0.07f, kGateWidth / 2});
            }
        } else {
            // The tower and the trial share the wooden leaf, each in its own palette's wood; the
            // treasury's gold is fixed here and does not come from the palette.
            const Paint face = place == Place::Treasury ? Brass(0xe0b040) : Paint{Color::Hex(palette.wood), 0, 0.3f};
            leaf.With(face).At({0, kGateHeight / 2, middle}).Box({0.12f, kGateHeight, kGateWidth / 2}, 0.02f);
        }
        for (const float y : {0.5f, kGateHeight - 0.5f}) {
            // The solid leaf's front face is at x = -0.06. Bands 0.03 thick at -0.07 reach -0.085,
            // so they stand out on the side that faces the shelf.
            leaf.With(Brass(0x5a5a62)).At({-0.07f, y, middle}).Box({0.03f, 0.12f, kGateWidth / 2});
        }
        // The ring sits 0.15 short of the leaf's free edge, 0.95 from the hinge, so the two rings
        // are side by side when the gate is shut.
        leaf.With(Brass(palette.trim))
            .At({-0.09f, kGateHeight / 2, -side * (kGateWidth / 2 - 0.15f)})
            .Torus(0.08f, 0.02f);
        Solid(hinge, leaf);
        // Rotates the hinge from shut to 100 degrees in 0.8 seconds. The sign follows the side,
        // which makes the two swings mirror images, so both leaves open in the same direction
        // along x.
        tweens[i] = Tween::On(hinge).Rotate(Vec3(0), Vec3(0, side * 100, 0), 0.8f, Ease::InOutSine).Keep();
    }
    return tweens;
}

std::vector<Handle<GameObject>> AddTorches(GameObject& building, const Palette& palette) {
    // The handles go out through Parts::lighting. Each stands for a whole torch, with bracket,
    // light and flame on or below one object, so switching that object off takes all three with
    // it.
    std::vector<Handle<GameObject>> lights;
    if (!palette.torches) return lights;
    // Two torches flank the gate and two stand lower down beside the shelf, in pairs mirrored
    // across z = 0.
    for (const Vec3 place :
         {Vec3(kDoorX - 0.3f, kDaisHeight + 2.2f, -1.9f), Vec3(kDoorX - 0.3f, kDaisHeight + 2.2f, 1.9f),
          Vec3(-0.6f, 1.1f, -2.2f), Vec3(-0.6f, 1.1f, 2.2f)}) {
        GameObject& torch = building.AddChild("Torch");
        torch.position = place;
        MeshBuilder bracket;
        bracket.With(Brass(0x4a4048)).At({0, -0.25f, 0}).Cylinder(0.05f, 0.5f, 8);
        // The profile turns into a small bowl whose rim ends at y = 0.08; the flame's offset of
        // 0.1 starts the particles just above it.
        bracket.With(Brass(palette.trim)).Lathe({{0.02f, -0.05f}, {0.12f, 0.05f}, {0.1f, 0.08f}}, 10);
        Solid(torch, bracket, false);
        auto& light = torch.Add<PointLight>();
        light.color = Color::Hex(0xffa050);
        light.intensity = 1.4f;
        light.range = 3.5f;
        light.flicker = 0.25f;
        Emitter flame;
        flame.sprite = "Effect/Flame";
        flame.color = Color::Hex(0xffa040);
        // The end colour has an alpha of 0, so a particle fades out as it reddens and shrinks
        // instead of vanishing at once.
        flame.endColor = Color::Hex(0xff4010, 0);
        flame.count = 6;
        flame.loop = true;
        flame.life = 0.5f;
        flame.size = 0.22f;
        flame.endSize = 0.08f;
        flame.offset = {0, 0.1f, 0};
        // Over a life of 0.5 seconds this lifts a particle by about 0.3 units, which sets the
        // flame's height; changing either number changes it.
        flame.velocity = {0, 0.6f, 0};
        flame.variety = 0.3f;
        flame.scenery = true;
        torch.Add<ParticleSystem>(std::vector<Emitter>{flame});
        lights.push_back(torch);
    }
    return lights;
}

// Stands of seats under the sky.
void AddStands(GameObject& building, const Palette& palette) {
    MeshBuilder stands;
    for (int tier = 0; tier < 5; ++tier) {
        // Each tier is set back by 0.7, its own depth, and raised by 0.6, its own height, so the
        // boxes join into steps with no gap between them. The first one begins at kDoorX + 0.65,
        // just behind the gate wall, which ends at kDoorX + 0.6.
        const float x = kDoorX + 1 + tier * 0.7f, y = kDaisHeight + palette.wallHeight - 0.6f + tier * 0.6f;
        stands.With(Stone(tier % 2 ? palette.stone : palette.stoneDark)).At({x, y, 0}).Box({0.7f, 0.6f, 14});
    }
    // Seven posts, 1.6 apart, from z = -4.8 to 4.8.
    for (int post = -3; post <= 3; ++post) {
        const Vec3 top{kDoorX + 0.4f, kDaisHeight + palette.wallHeight + 1.4f, post * 1.6f};
        // The position is the post's upper end, so the pole's middle is half its length of 1.4
        // below it.
        stands.With(Brass(0x6a5030)).At(top - Vec3(0, 0.7f, 0)).Cylinder(0.03f, 1.4f, 6);
        // Odd posts fly the banner colour and even ones blue. For the negative posts the remainder
        // is -1, which still counts as true, so the colours alternate all the way across.
        stands.With({Color::Hex(post % 2 ? palette.banner : 0x2a60c0), 0, 0.3f})
            .At(top - Vec3(0, 0.25f, -0.25f))
            .Box({0.02f, 0.4f, 0.5f});
    }
    Solid(building, stands, false);
}

// Clusters of glowing crystal beside the gate and the shelf.
void AddCrystals(GameObject& building) {
    MeshBuilder crystals;
    const Paint glow{Color::Hex(0x60ffd8), 0.2f, 1, 0.55f};
    for (const Vec3 at : {Vec3(kDoorX - 0.5f, kDaisHeight, -1.9f), Vec3(kDoorX - 0.5f, kDaisHeight, 1.9f),
                          Vec3(0.6f, 0, -2.3f), Vec3(0.6f, 0, 2.3f), Vec3(-1.2f, 0, -2.5f), Vec3(-1.2f, 0, 2.5f)}) {
        for (int i = 0; i < 4; ++i) {
            // The four crystals of a cluster lean by -27, -9, 9 and 27 degrees, so they fan out
            // evenly, and their heights alternate between 0.45 and 0.65.
            const float lean = 18.f * (i - 1.5f), tall = 0.45f + 0.2f * static_cast<float>(i % 2);
            // The offsets in x run from -0.15 to 0.15, which keeps the cluster centred on its
            // spot, while the one in z repeats after three crystals so that they do not stand in a
            // line.
            crystals.With(glow)
                .At(at + Vec3(0.1f * i - 0.15f, 0, 0.08f * (i % 3)), Euler(lean * 0.6f, 30.f * i, lean))
                .Cone(0.09f, tall, 5);
        }
    }
    // All six clusters go into one mesh, so they are one object and cannot be switched or moved
    // one by one.
    Solid(building, crystals, false);
    GameObject& rune = building.AddChild("Rune");
    rune.position = {kDoorX - 0.3f, kDaisHeight + 2.95f, 0};
    rune.rotation = Euler(0, 0, 90);
    MeshBuilder ring;
    ring.With({Color::Hex(0x80ffe0), 0, 0, 1}).Torus(0.55f, 0.05f, 24);
    Solid(rune, ring, false);
}

void AddSetPieces(GameObject& building, const Palette& palette, Place place) {
    switch (place) {
        case Place::Arena: return AddStands(building, palette);
        case Place::Trial: return AddCrystals(building);
        case Place::Treasury: return HoardLook::Add(building);
        // The tower gets nothing beyond what all the places share. The switch has no default, so a
        // new place adds no set piece until it has a case here.
        case Place::Tower: return;
    }
}

void AddAtmosphere(GameObject& building, const Palette& palette) {
    auto& air = building.Add<Atmosphere>();
    air.look.skyTop = palette.skyTop;
    air.look.skyBottom = palette.skyBottom;
    air.look.ambientSky = palette.ambientSky;
    air.look.ambientEquator = palette.ambientEquator;
    air.look.ambientGround = palette.ambientGround;
    air.look.fog = palette.fog;
    // The design view in CameraRect_NoMove.cpp takes the front edge to be 8.6 away, so there the
    // fog begins just beyond it. A smaller start would dim the coins; the camera's step back on
    // tall screens is held in check for the same reason.
    air.look.fogStart = 9;
    air.look.fogEnd = 16;
}

}  // namespace

Parts Build(GameObject& building, Place place) {
    const Palette& palette = PaletteOf(place);
    AddAtmosphere(building, palette);
    AddCabinet(building, palette);
    AddDais(building, palette);
    Parts parts;
    // The tweens turn the hinge objects that AddGate has just hung below the building, so they are
    // of use only while the building stands.
    parts.doorTweens = AddGate(building, palette, place);
    AddSetPieces(building, palette, place);
    parts.lighting = AddTorches(building, palette);

    GameObject& ground = building.AddChild("Ground");
    MeshBuilder floor;
    // The slab is 0.1 thick and centred on kGroundY, so its surface is at -1.55. At 1.2 units a
    // tile, its 30 units take exactly 25 repeats.
    floor.With(Stone(palette.stoneDark)).At({0, kGroundY, 0}).Box({30, 0.1f, 30});
    Masoned(ground, floor, kSlabs, kSlabTile);

    GameObject& sunObject = building.AddChild("Sun");
    sunObject.position = {-0.5f, 0, 0};
    auto& sun = sunObject.Add<SunLight>();
    // Normalized because the three numbers give only the slant: downwards, towards the gate and a
    // little to one side.
    sun.direction = glm::normalize(Vec3(0.45f, -1, 0.35f));
    sun.color = palette.sun;
    sun.intensity = palette.sunIntensity;
    sun.shadowReach = 3.2f;
    parts.sun = sun;
    // A fifth more sun for when the torches are off, so the tower's 0.9 becomes 1.08. It is worked
    // out for each place, also for those that have no torches.
    parts.sunIntensityAlone = palette.sunIntensity * 1.2f;
    return parts;
}

// Kept apart from Build because the bar is an object of its own. The stone goes on the object
// itself and the brass on a child, so both follow wherever the bar is moved.
void AddBar(GameObject& bar, Place place) {
    const Palette& palette = PaletteOf(place);
    MeshBuilder stone, trim;
    stone.With(Stone(palette.stone)).Box(kBarSize, 0.01f).Tile(kSlabTile);
    trim.With(Brass(palette.trim))
        .At({-kBarSize.x / 2 + 0.03f, 0, 0})
        .Box({0.06f, kBarSize.y + 0.01f, kBarSize.z}, 0.01f);
    // The strip is centred on the stone's upper face, so half of its 0.006 rises above it. That
    // 0.003 keeps the two surfaces from coinciding and flickering.
    trim.With(Brass(palette.trim)).At({-kBarSize.x / 2 + 0.1f, kBarSize.y / 2, 0}).Box({0.2f, 0.006f, kBarSize.z});
    bar.Add<MeshRenderer>(stone.Build(),
                          Material{.picture = kSlabs, .shading = Material::Shading::Shiny, .receivesShadow = true});
    bar.AddChild("Trim").Add<MeshRenderer>(trim.Build(),
                                           Material{.shading = Material::Shading::Shiny, .receivesShadow = true});
}

}  // namespace BuildingLook

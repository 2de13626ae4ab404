/*
 * Turns an ObjectId into something visible and solid. Dress asks LookOf for the look, which Build
 * makes on first use and a static table keeps, so objects with the same id share their meshes. A
 * look has a body, put on the object itself, and for coins a picture face, put on a child object.
 * ShapeOf gives the matching collider, and several builders read their measurements back from it,
 * so mesh and collider change together there. Redden changes only the emission of one renderer and
 * leaves the shared look alone.
 */
#include "field/look/ObjectLook.h"

#include <fmt/format.h>
#include <array>
#include <glm/gtx/quaternion.hpp>

#include "data/ids/ObjectId.h"
#include "platform/render/mesh/MeshBuilder.h"
#include "platform/render/mesh/Polygon.h"
#include "platform/render/world/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace ObjectLook {
namespace {

using Kind = Shape::Kind;

// Radius and half thickness, so a coin is 0.3 across and 0.07 thick. kCoinShape is worked out from
// both, so a change here also changes the collider.
constexpr float kCoinRadius = 0.15f;
constexpr float kCoinHalf = 0.035f;
// Leaves a face of radius 0.15 - 0.024 = 0.126 inside the rim.
constexpr float kRimWidth = 0.024f;
constexpr float kFaceSink = 0.006f;
constexpr int kCoinSegments = 28;
// A shadow is soft and small: a plain drum of a few sides casts the same one, for a tenth of the work.
constexpr int kCoinShadowSegments = 12;
// The coin pictures draw their face within 88 of their 128 half-width, centred 2 above and left of the middle.
constexpr float kPictureFace = 88.f / 128.f;
// The picture is 256 wide, so 2 pixels are 2/256 and the centre lands at 0.4922 on both axes; v is
// counted down from the top.
constexpr Vec2 kPictureCentre{0.5f - 2.f / 256.f, 0.5f - 2.f / 256.f};

// A harmful object glows from within, in the purple of its thorns.
constexpr Color kHarmGlow = Color::Hex(0x2e0838);

Paint Metal(uint32_t rgb, float gloss = 0.75f) {
    return {Color::Hex(rgb), 1, gloss};
}
Paint Glass(uint32_t rgb) {
    return {Color::Hex(rgb), 0.15f, 1};
}
Paint Matte(uint32_t rgb) {
    return {Color::Hex(rgb), 0, 0.2f};
}

// What Dress puts on an object. An empty `face` marks a look in one part, and `glow` goes to body
// and face alike.
struct Look {
    MeshRef body;
    Material bodyMaterial;
    MeshRef face;  // with the picture; may be absent
    Material faceMaterial;
    Color glow = kBlack;
};

// The rim and edge of a coin, without its two faces.
MeshRef CoinBody(const Paint& metal) {
    // The profile starts at the inner edge of the lower face, runs out and up the edge, and ends
    // at the inner edge of the upper one, at radius 0.126 and heights -0.029 and 0.029. CoinFaces
    // starts from the same two points with the same number of segments; if either differs, a gap
    // opens between rim and face.
    const float r = kCoinRadius, h = kCoinHalf, rim = r - kRimWidth, sunk = h - kFaceSink;
    return MeshBuilder()
        .With(metal)
        .Lathe({{rim, -sunk},
                {rim + 0.004f, -h},
                {r - 0.01f, -h},
                {r, -h + 0.012f},
                {r, h - 0.012f},
                {r - 0.01f, h},
                {rim + 0.004f, h},
                {rim, sunk}},
               kCoinSegments)
        .Build();
}

// Both faces, the picture laid over them so that its coin fills the face.
MeshRef CoinFaces(const Paint& metal) {
    const float rim = kCoinRadius - kRimWidth, sunk = kCoinHalf - kFaceSink;
    // Picture widths per unit of length: 0.6875 / 0.252 is about 2.73, so a point on the rim,
    // 0.126 out, lies 0.344 from the picture's centre, which is 88 of 256 pixels.
    const float scale = kPictureFace / (2 * rim);
    return MeshBuilder()
        .With(metal)
        .Lathe({{rim, sunk}, {0, sunk}}, kCoinSegments)
        .Lathe({{0, -sunk}, {rim, -sunk}}, kCoinSegments)
        .Edit([scale](Vertex& vertex) {
            // The lower face is seen from the other side, so u runs the other way there and the
            // picture is not mirrored. At z = 0.126 and x = 0, u is 0.836 on the upper face and
            // 0.148 on the lower. The top of the picture points to +x on both.
            const float mirror = vertex.position.y < 0 ? -1.f : 1.f;
            vertex.uv = kPictureCentre + Vec2(vertex.position.z * mirror, -vertex.position.x) * scale;
        })
        .Build();
}

// Whole, so that it shadows for the faces too.
const MeshRef& CoinShadow() {
    // Built on the first call and then shared by the coins of every colour.
    static const MeshRef drum = MeshBuilder().Cylinder(kCoinRadius, 2 * kCoinHalf, kCoinShadowSegments).Build();
    return drum;
}

// `rgb` colours only the rim and edge; the faces are painted white beneath the picture that
// `pictureId` selects.
Look Coin(uint32_t rgb, int pictureId, Color glow = kBlack) {
    Look look;
    const Paint metal = Metal(rgb);
    look.body = CoinBody(metal);
    look.bodyMaterial = {.castsShadow = true, .shadowMesh = CoinShadow()};
    look.face = CoinFaces({kWhite, 1, 0.8f});
    look.faceMaterial = {.picture = fmt::format("Object/Object_{}", pictureId), .relief = true};
    look.glow = glow;
    return look;
}

// Finishes a look without a picture. The face stays empty, which tells Dress to hide one left from
// an earlier coin.
Look Solid(MeshBuilder builder, Color glow = kBlack) {
    Look look;
    look.body = builder.Build();
    look.bodyMaterial = {.castsShadow = true};
    look.glow = glow;
    return look;
}

Look Chest(uint32_t wood, uint32_t band, uint32_t lock) {
    // GoldChest has the same shape, so both chests use this size, 0.24 by 0.24 by 0.3. The box is
    // 0.18 high and spans -0.12 to 0.06. The lid's axis is turned to lie along z at the height of
    // the box's top edge, with its lower half hidden inside; flattened to 0.6, it rises 0.12 * 0.6
    // = 0.072 above that edge.
    const Vec3 size = ShapeOf(ObjectId::TreasureBox).size;
    MeshBuilder chest;
    chest.With(Matte(wood)).At({0, -0.03f, 0}).Box({size.x, size.y - 0.06f, size.z}, 0.012f);
    // The lid: half a barrel across the chest.
    chest.With(Matte(wood))
        .At({0, size.y / 2 - 0.06f, 0}, Euler(90, 0, 0), Vec3(1, 1, 0.6f))
        .Lathe({{0, -size.z / 2}, {size.x / 2, -size.z / 2}, {size.x / 2, size.z / 2}, {0, size.z / 2}}, 12,
               MeshBuilder::Sides::Faceted);
    // The bands are 0.012 wider than the box, so they stand out 0.006 on each side instead of
    // sharing its surface.
    for (const float z : {-size.z * 0.32f, size.z * 0.32f}) {
        chest.With(Metal(band)).At({0, -0.02f, z}).Box({size.x + 0.012f, size.y - 0.03f, 0.035f}, 0.004f);
    }
    // The lock sits on the -x side, which is the front; the crate's disc and the jar's red ball
    // are there too.
    chest.With(Metal(lock, 0.9f)).At({-size.x / 2 - 0.01f, size.y / 2 - 0.09f, 0}).Box({0.03f, 0.07f, 0.06f}, 0.006f);
    return Solid(chest);
}

Look Jewel(uint32_t rgb, float radius) {
    MeshBuilder jewel;
    jewel.With(Glass(rgb))
        .Lathe({{0, -0.07f}, {radius, 0.0f}, {radius * 0.7f, 0.05f}, {0, 0.05f}}, 8, MeshBuilder::Sides::Faceted);
    return Solid(jewel, Color::Hex(rgb).Darker(0.7f));
}

// Six-sided with a point at each end. Its height of 0.16 and radius of 0.1 match the collider for
// Gem and must be changed along with it.
Look Crystal(uint32_t rgb) {
    MeshBuilder crystal;
    crystal.With(Glass(rgb))
        .Lathe({{0, -0.08f}, {0.1f, -0.02f}, {0.1f, 0.03f}, {0, 0.08f}}, 6, MeshBuilder::Sides::Faceted);
    return Solid(crystal, Color::Hex(rgb).Darker(0.6f));
}

// A flask that stands on its base. `neck` narrows it at the top.
Look Flask(uint32_t liquid, uint32_t cork, bool harmful) {
    // All the potions share one case in ShapeOf, so h is 0.15 for each of them.
    const float h = ShapeOf(ObjectId::Potion).size.y / 2;
    MeshBuilder flask;
    flask.With(Glass(liquid))
        .Lathe({{0, -h},
                {0.085f, -h},
                {0.1f, -h + 0.07f},
                {0.09f, -h + 0.15f},
                {0.045f, h - 0.09f},
                {0.04f, h - 0.05f},
                {0, h - 0.05f}},
               14);
    // The cork spans 0.095 to 0.145: its foot is sunk 0.005 into the neck, which closes at 0.1,
    // and its top stays below the collider's 0.15.
    flask.With(Matte(cork)).At({0, h - 0.03f, 0}).Cylinder(0.045f, 0.05f, 10);
    if (harmful) {
        for (int i = 0; i < 6; ++i) {
            // Six thorns, 60 degrees apart. Each cone is first tipped from +y to +z and then
            // turned about y by the same angle that places it, so it points straight outwards; the
            // two turns can't be swapped. For i = 1 it sits at x = 0.087, z = 0.05.
            const float angle = glm::radians(60.f * i);
            flask.With(Metal(0x4a1060, 0.4f))
                .At({0.1f * std::sin(angle), -h + 0.1f, 0.1f * std::cos(angle)},
                    glm::angleAxis(angle, Vec3(0, 1, 0)) * Euler(90, 0, 0))
                .Cone(0.018f, 0.06f, 5);
        }
    }
    return Solid(flask, harmful ? kHarmGlow : Color::Hex(liquid).Darker(0.75f));
}

Look SpikeBall() {
    MeshBuilder ball;
    ball.With(Metal(0x505660, 0.5f)).Sphere(0.09f, 12);
    for (int i = 0; i < 14; ++i) {
        // Points spread over the sphere, each turned to stand out from it.
        const float y = 1 - 2 * (i + 0.5f) / 14, ring = std::sqrt(1 - y * y), angle = 2.4f * i;
        const Vec3 out{ring * std::cos(angle), y, ring * std::sin(angle)};
        const Quat turn = glm::rotation(Vec3(0, 1, 0), out);
        // Set 0.075 out, within the ball's radius of 0.09, so that no gap shows under a spike.
        ball.With(Metal(0xb8c0cc, 0.9f)).At(out * 0.075f, turn).Cone(0.03f, 0.07f, 5);
    }
    return Solid(ball, kHarmGlow);
}

Look Orb() {
    MeshBuilder orb;
    orb.With({Color::Hex(0x60d0ff), 0.1f, 1, 0.35f}).Sphere(0.12f, 16);
    orb.With(Metal(0xd8b040)).At({0, -0.1f, 0}).Torus(0.07f, 0.03f, 14);
    return Solid(orb, Color::Hex(0x1060a0));
}

Look AbyssJar() {
    // Only the height comes from ShapeOf. The widest radius, 0.13, is written out below and equals
    // half the collider's 0.26.
    const float h = ShapeOf(ObjectId::AbyssJar).size.y / 2;
    MeshBuilder jar;
    jar.With(Metal(0x261a30, 0.5f))
        .Lathe({{0, -h}, {0.09f, -h}, {0.13f, -h + 0.1f}, {0.12f, h - 0.09f}, {0.07f, h - 0.04f}, {0.08f, h}, {0, h}},
               14);
    jar.With(Metal(0x8a2030, 0.9f)).At({-0.12f, 0, 0}).Sphere(0.035f, 10);
    return Solid(jar, kHarmGlow);
}

Look Bomb() {
    MeshBuilder bomb;
    bomb.With(Metal(0x22242a, 0.6f)).Sphere(0.14f, 16);
    bomb.With(Metal(0x8a8f98)).At({0, 0.13f, 0}).Cylinder(0.045f, 0.05f, 10);
    // Tilted by 25 degrees, the fuse ends near x = 0.037, y = 0.216, just where the spark is
    // placed. Move the two together.
    bomb.With(Matte(0xc8a060)).At({0.02f, 0.18f, 0}, Euler(0, 0, -25)).Cylinder(0.008f, 0.08f, 6);
    bomb.With({Color::Hex(0xffc040), 0, 0, 1}).At({0.04f, 0.225f, 0}).Sphere(0.02f, 8);
    // The same colour from which Redden starts; if they differed, the bomb would change colour
    // abruptly as its warning began.
    return Solid(bomb, Color::Hex(0x401010));
}

Look Barrier(uint32_t rim, uint32_t core, bool harmful) {
    const float h = ShapeOf(ObjectId::BarrierCore).size.y / 2;
    MeshBuilder shield;
    shield.With(Metal(rim))
        .Lathe({{0, -h}, {0.14f, -h}, {0.14f, h * 0.3f}, {0.1f, h}, {0, h}}, 6, MeshBuilder::Sides::Faceted);
    shield.With(Glass(core)).At({0, h, 0}).Lathe({{0.07f, 0}, {0, 0.05f}}, 6, MeshBuilder::Sides::Faceted);
    return Solid(shield, harmful ? kHarmGlow : Color::Hex(core).Darker(0.6f));
}

Look Crate() {
    const Vec3 size = ShapeOf(ObjectId::MaterialBox).size;
    MeshBuilder crate;
    crate.With(Matte(0x9a6a3a)).Box(size, 0.01f);
    // One diagonal plank on each x side. At 45 degrees its length of 0.3 covers about 0.21 each
    // way, within the side. It is sunk 0.002 into the wood and stands out 0.008.
    for (const float x : {-1.f, 1.f}) {
        crate.With(Matte(0x6a4424))
            .At({x * (size.x / 2 + 0.003f), 0, 0}, Euler(45, 0, 0))
            .Box({0.01f, size.y * 1.25f, 0.04f});
    }
    // Turned so that its axis lies along x. It reaches further out than the plank and so covers
    // the plank's middle.
    crate.With(Metal(0xb0b8c0)).At({-size.x / 2 - 0.01f, 0, 0}, Euler(0, 0, 90)).Cylinder(0.06f, 0.012f, 8);
    return Solid(crate);
}

// Coins pass on their id to choose their picture. An id without a case gets the normal coin, as it
// does in ShapeOf, so a new object needs a case in both.
Look Build(int id) {
    switch (id) {
        case ObjectId::NormalCoin: return Coin(0xf2c040, id);
        case ObjectId::TreasureBox: return Chest(0x8a5a2a, 0x6c7078, 0xc8a040);
        case ObjectId::GoldChest: return Chest(0xe8a020, 0xffe890, 0xe03050);
        case ObjectId::FireCoin: return Coin(0xff7040, id);
        case ObjectId::WaterCoin: return Coin(0x58a8ff, id);
        case ObjectId::WindCoin: return Coin(0x60d080, id);
        case ObjectId::AllCoin: return Coin(0xe8ecf4, id);
        case ObjectId::SmallJewel: return Jewel(0xffc040, 0.09f);
        case ObjectId::MidJewel: return Jewel(0xff3050, 0.11f);
        case ObjectId::Gem: return Crystal(0x50c0ff);
        case ObjectId::Potion: return Flask(0x40d060, 0xb08050, false);
        case ObjectId::HiPotion: return Flask(0xff5090, 0xb08050, false);
        case ObjectId::ParalysisPotion: return Flask(0xf0d020, 0x302030, true);
        case ObjectId::SealPotion: return Flask(0xc02030, 0x302030, true);
        case ObjectId::PoisonPotion: return Flask(0x9040d0, 0x302030, true);
        case ObjectId::SpikeBall: return SpikeBall();
        case ObjectId::Orb: return Orb();
        case ObjectId::DarkPotion: return Flask(0x301040, 0x302030, true);
        case ObjectId::DeadCoin: return Coin(0x707880, id, kHarmGlow);
        case ObjectId::AbyssJar: return AbyssJar();
        case ObjectId::PowerPotion: return Flask(0xff6020, 0xb08050, false);
        case ObjectId::DarkSkillCoin: return Coin(0x403050, id, kHarmGlow);
        case ObjectId::SkillCoin: return Coin(0x40c8c0, id);
        case ObjectId::SlotCoin: return Coin(0xfff0c0, id);
        case ObjectId::Bomb: return Bomb();
        case ObjectId::BarrierCore: return Barrier(0xc0c8d8, 0x80e0ff, false);
        case ObjectId::DarkBarrier: return Barrier(0x403048, 0xb040e0, true);
        case ObjectId::MaterialBox: return Crate();
        case ObjectId::DarkCoin: return Coin(0x6a3a9a, id, Color::Hex(0x200830));
        default: return Coin(0xf2c040, ObjectId::NormalCoin);
    }
}

// Ids outside the table, such as -1, share the normal coin's entry. The table never moves, so the
// reference returned stays valid, and a later change to Build's result needs the `built` flag
// cleared to show.
const Look& LookOf(int id) {
    static std::array<Look, ObjectId::Count> looks;
    static std::array<bool, ObjectId::Count> built{};
    const int index = id >= 0 && id < ObjectId::Count ? id : ObjectId::NormalCoin;
    if (!built[index]) {
        looks[index] = Build(index);
        built[index] = true;
    }
    return looks[index];
}

constexpr Shape kCoinShape{Kind::Cylinder, {2 * kCoinRadius, 2 * kCoinHalf, 2 * kCoinRadius}};

// The part of a dressed object that holds the picture, if any.
constexpr char kFaceName[] = "Face";

}  // namespace

// Chest, Crate, Flask, AbyssJar and Barrier take measurements from here. Jewel, Crystal,
// SpikeBall, Orb and Bomb have their own numbers, which must be matched by hand.
Shape ShapeOf(int objectId) {
    switch (objectId) {
        case ObjectId::TreasureBox:
        case ObjectId::GoldChest: return {Kind::Box, {0.24f, 0.24f, 0.3f}};
        case ObjectId::SmallJewel:
        case ObjectId::MidJewel: return {Kind::Cylinder, {0.2f, 0.12f, 0.2f}};
        case ObjectId::Gem: return {Kind::Cylinder, {0.2f, 0.16f, 0.2f}};
        case ObjectId::Potion:
        case ObjectId::HiPotion:
        case ObjectId::ParalysisPotion:
        case ObjectId::SealPotion:
        case ObjectId::PoisonPotion:
        case ObjectId::DarkPotion:
        case ObjectId::PowerPotion: return {Kind::Cylinder, {0.2f, 0.3f, 0.2f}};
        case ObjectId::SpikeBall: return {Kind::Sphere, {0.22f, 0.22f, 0.22f}};
        case ObjectId::Orb: return {Kind::Sphere, {0.24f, 0.24f, 0.24f}};
        case ObjectId::AbyssJar: return {Kind::Cylinder, {0.26f, 0.3f, 0.26f}};
        case ObjectId::Bomb: return {Kind::Sphere, {0.28f, 0.28f, 0.28f}};
        case ObjectId::BarrierCore:
        case ObjectId::DarkBarrier: return {Kind::Cylinder, {0.28f, 0.1f, 0.28f}};
        case ObjectId::MaterialBox: return {Kind::Box, {0.26f, 0.24f, 0.26f}};
        default: return kCoinShape;
    }
}

std::string NameOf(int objectId) {
    switch (objectId) {
        case ObjectId::NormalCoin: return "NormalCoin";
        case ObjectId::Potion: return "Potion_Heal";
        case ObjectId::HiPotion: return "Potion_HiHeal";
        default: return fmt::format("FieldObject_{}", objectId);
    }
}

MeshRenderer& Dress(GameObject& object, int objectId) {
    const Look& look = LookOf(objectId);
    auto* body = object.Get<MeshRenderer>();
    // Added only when missing, so dressing an object again reuses its renderer.
    if (!body) body = &object.Add<MeshRenderer>();
    body->mesh = look.body;
    body->material = look.bodyMaterial;
    // Set on every dressing, which also clears any reddening left on the renderer.
    body->emission = look.glow;

    GameObject* face = nullptr;
    for (GameObject* child : object.Children()) {
        if (child->name == kFaceName) face = child;
    }
    if (look.face && !face) {
        face = &object.AddChild(kFaceName);
        face->Add<MeshRenderer>();
    }
    if (face) {
        // When a coin becomes a potion its face is only hidden, and the next coin look shows it
        // again with a new picture.
        face->SetActive(static_cast<bool>(look.face));
        if (look.face) {
            auto& renderer = *face->Get<MeshRenderer>();
            renderer.mesh = look.face;
            renderer.material = look.faceMaterial;
            renderer.emission = look.glow;
        }
    }
    return *body;
}

// Mixed from fixed colours rather than from the present emission, so repeated calls do not add up
// and 0 restores the usual glow.
void Redden(MeshRenderer& bomb, float amount) {
    bomb.emission = Color::Hex(0x401010).Mixed(Color::Hex(0xff2010), amount);
}

}  // namespace ObjectLook

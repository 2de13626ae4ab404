#include "field/look/HoardLook.h"

#include <cmath>
#include <cstdint>
#include <glm/gtx/quaternion.hpp>

#include "field/look/FieldDimensions.h"
#include "platform/render/mesh/MeshBuilder.h"
#include "platform/render/world/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace HoardLook {
namespace {

// Each heap is a mound, darker in the gaps, shingled with coins like those on the shelf: thick, with a raised rim
// that catches the light, each lying a little askew. A dark line runs round the mound and a soft shadow lies beneath.
constexpr Paint kGaps{Color::Hex(0x8a5a10), 0.8f, 0.3f};
constexpr Paint kCoinRim{Color::Hex(0xf2c040), 1, 0.75f};
constexpr Paint kCoinFace{Color::Hex(0xd89a28), 1, 0.55f};
constexpr Paint kChestWood{Color::Hex(0x7a3a1a), 0, 0.3f};
constexpr Paint kChestBrass{Color::Hex(0xe0b040), 1, 0.8f};
constexpr Color kOutline = Color::Hex(0x2a1404);
constexpr float kOutlineWidth = 0.01f;

// The heaps are made of coins the size of those on the shelf.
constexpr float kCoinRadius = FieldDimensions::kCoinDiameter / 2, kCoinHalf = FieldDimensions::kCoinThickness / 2;
constexpr float kRimWidth = 0.024f;
constexpr int kCoinSegments = 10;
// Coins overlap their neighbours, along the slope and round it, like scales.
constexpr float kCoinStep = 1.7f * kCoinRadius;
// Unstretched, a mound is this high for a foot of radius 1.
constexpr float kCapHeight = 0.7f;
// Coins settle flatter than the slope they lie on, each leaning a little its own way, and stand a little out of it.
constexpr float kSettle = 0.6f;
constexpr float kLean = 0.5f;
constexpr float kStandOut = 0.4f * kCoinHalf;

// The camera looks along +x: the coins on the far side of a heap, facing away from it, are never seen.
constexpr float kHiddenBeyond = 0.4f;

constexpr float kShadowWiden = 1.25f;
constexpr float kShadowDarkness = 0.5f;

// The same scatter on every run: a number from 0 to 1 for each pair.
float Scatter(int a, int b) {
    uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 0xffff;
}

// Only its top and edge are ever seen.
void AddCoin(MeshBuilder& builder, Vec3 place, Vec3 facing) {
    const float r = kCoinRadius, h = kCoinHalf, rim = r - kRimWidth, sunk = h * 0.5f;
    builder.At(place, glm::rotation(Vec3(0, 1, 0), facing));
    builder.With(kCoinRim).Lathe({{r, -h}, {r, h}, {rim, h}, {rim, sunk}}, kCoinSegments);
    builder.With(kCoinFace).Lathe({{rim, sunk}, {0, sunk}}, kCoinSegments);
}

// A chest half sunk in the top of the heap, its lid toward the camera.
void AddChest(MeshBuilder& builder, Vec3 top, float size) {
    const Quat lean = Euler(8, 25, 14);
    const Vec3 body{size, 0.7f * size, 1.3f * size};
    builder.With(kChestWood).At(top, lean).Box(body, 0.02f);
    for (const float z : {-0.35f, 0.35f}) {
        builder.With(kChestBrass)
            .At(top + lean * Vec3(0, 0, z * body.z), lean)
            .Box(body + Vec3(0.02f, 0.02f, -0.9f * body.z));
    }
}

// The mound is a cap of a sphere, stretched to the heap's foot and height, and the coins lie over it in rings.
MeshRef BuildHeap(const Heap& heap) {
    const Vec3 stretch{heap.radius.x, heap.height / kCapHeight, heap.radius.y};
    const float mean = (stretch.x + stretch.y + stretch.z) / 3;
    // Unstretched, the cap meets the ground at radius 1.
    const float sphere = (1 + kCapHeight * kCapHeight) / (2 * kCapHeight);
    const Vec3 middle{0, kCapHeight - sphere, 0};
    const float widest = std::atan2(1.f, sphere - kCapHeight);

    MeshBuilder builder;
    MeshBuilder::Points profile;
    constexpr int kProfileSteps = 6;
    for (int step = kProfileSteps; step >= 0; --step) {
        const float angle = widest * static_cast<float>(step) / kProfileSteps;
        profile.push_back({sphere * std::sin(angle), middle.y + sphere * std::cos(angle)});
    }
    builder.With(kGaps).At({}, kNoRotation, stretch).Lathe(profile, 16);
    builder.Outline(kOutlineWidth, kOutline);

    const int rows = std::max(1, static_cast<int>(std::ceil(sphere * widest * mean / kCoinStep)));
    for (int row = 0; row <= rows; ++row) {
        const float angle = widest * static_cast<float>(row) / static_cast<float>(rows);
        const float ring = sphere * std::sin(angle) * mean;
        const int count = std::max(1, static_cast<int>(std::lround(2 * kPi * ring / kCoinStep)));
        for (int i = 0; i < count; ++i) {
            const float turn = 2 * kPi * (static_cast<float>(i) + 0.5f * static_cast<float>(row % 2)) / count;
            const Vec3 normal{std::sin(angle) * std::cos(turn), std::cos(angle), std::sin(angle) * std::sin(turn)};
            if (normal.x > kHiddenBeyond) continue;
            const Vec3 lean =
                kLean * Vec3(Scatter(row, i) - 0.5f, Scatter(i, row + 7) - 0.5f, Scatter(row + i, 3) - 0.5f);
            const Vec3 facing = glm::normalize(glm::normalize(normal / stretch) + Vec3(0, kSettle, 0) + lean);
            AddCoin(builder, (middle + normal * sphere) * stretch + facing * kStandOut, facing);
        }
    }
    if (heap.chest) AddChest(builder, {-0.15f * heap.radius.x, heap.height * 0.85f, 0.1f * heap.radius.y}, 0.5f * mean);
    return builder.Build();
}

// The plain mound, for the sun's shadow.
MeshRef BuildMound(const Heap& heap) {
    return MeshBuilder()
        .At({}, kNoRotation, {heap.radius.x, heap.height, heap.radius.y})
        .Sphere(1, 8)
        .Edit([](Vertex& vertex) { vertex.position.y = std::max(vertex.position.y, 0.f); })
        .Build();
}

MeshRef BuildShadow() {
    return MeshBuilder().With({kBlack, 0, 0}).Sheet({1, 1}).Build();
}

}  // namespace

void Add(GameObject& building) {
    const MeshRef shadow = BuildShadow();
    const Material shade{
        .picture = "Effect/Glow", .shading = Material::Shading::Unlit, .blend = Material::Blend::Alpha};
    MeshRef look, mound;
    for (size_t i = 0; i < kHeaps.size(); ++i) {
        const Heap& heap = kHeaps[i];
        // The two heaps of a pair are alike, and share a mesh so that they are drawn together.
        if (i % 2 == 0) {
            look = BuildHeap(heap);
            mound = BuildMound(heap);
        }
        GameObject& object = building.AddChild(kHeapName);
        object.position = heap.base;
        object.Add<MeshRenderer>(look, Material{.castsShadow = true, .receivesShadow = true, .shadowMesh = mound});
        GameObject& beneath = object.AddChild("Shadow");
        beneath.position = {0, 0.01f, 0};
        beneath.rotation = Euler(-90, 0, 0);
        beneath.scale = Vec3(2 * kShadowWiden * heap.radius, 1);
        beneath.Add<MeshRenderer>(shadow, shade).tint = kBlack.WithAlpha(kShadowDarkness);
    }
}

}  // namespace HoardLook

#pragma once

#include <array>

#include "platform/core/Math.h"

// The measures that the field's looks and its colliders share. The camera looks along +x, y is up and +z is to the
// right; the bar pushes toward -x. Pairs are given left first.
namespace FieldDimensions {

struct Block {
    Vec3 centre;
    Vec3 size;

    static constexpr Block Between(Vec3 low, Vec3 high) {
        return {{(low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2},
                {high.x - low.x, high.y - low.y, high.z - low.z}};
    }
    constexpr Block Mirrored() const { return {{centre.x, centre.y, -centre.z}, size}; }
};

inline constexpr float kCoinDiameter = 0.3f;
inline constexpr float kCoinThickness = 0.07f;

// The shelf's top lies at y 0. Its side walls stop short of the front edge, and what slips out there is lost.
inline constexpr float kShelfHalfWidth = 1.5f;
inline constexpr float kFrontEdgeX = -2.2f;
inline constexpr float kSideWallEndX = -1.4f;
inline constexpr float kGutterWidth = 0.5f;

// The bar's face travels between two x. The back wall, which scrapes coins off the bar, is the front of the dais.
inline constexpr Vec3 kBarSize{4.5f, 0.3f, 2 * kShelfHalfWidth};
inline constexpr float kBarFaceBackX = 0.6f;
inline constexpr float kBarFaceFrontX = -0.2f;
inline constexpr float kBackWallX = 1.05f;

// As drawn: the colliders of the walls reach far higher.
inline constexpr float kSideWallHeight = 0.45f;
inline constexpr float kDaisHeight = 0.7f;

// The catcher is the trough below the front edge, as wide as the shelf. Its two zones lie across its mouth.
inline constexpr float kCatcherFrontX = -2.75f;
inline constexpr Block kCriticalZone = Block::Between({kCatcherFrontX, -0.4f, -0.8f}, {kFrontEdgeX, -0.2f, 0.8f});
inline constexpr Block kDarkZone =
    Block::Between({kCatcherFrontX, -0.45f, -kShelfHalfWidth}, {kFrontEdgeX, -0.25f, kShelfHalfWidth});

// A wall that closes a gutter, when raised: it stands along the channel's inner side, from below the shelf to the side
// walls' height. The screen shows little of the channel beyond the shelf's width, and the wall keeps within that.
// It rises from kGutterWallDrop lower.
inline constexpr float kGutterWallThickness = 0.26f;
inline constexpr Block kRightGutterWall = Block::Between(
    {kFrontEdgeX, -0.3f, kShelfHalfWidth}, {kSideWallEndX, kSideWallHeight, kShelfHalfWidth + kGutterWallThickness});
inline constexpr std::array<Block, 2> kGutterWalls{kRightGutterWall.Mirrored(), kRightGutterWall};
inline constexpr float kGutterWallDrop = 0.7f;

// Gears stand on the ledges beside the shelf.
inline constexpr std::array<Vec3, 4> kGearPlaces{{{0.55f, kSideWallHeight, -1.95f},
                                                  {0.55f, kSideWallHeight, 1.95f},
                                                  {-0.4f, kSideWallHeight, -1.88f},
                                                  {-0.4f, kSideWallHeight, 1.88f}}};

// Where the enemy's feet are, and the wall with the door behind it.
inline constexpr Vec3 kEnemyPlace{1.5f, kDaisHeight, 0};
inline constexpr float kDoorX = 2.7f;

// Where effects play: before the party, on the enemy, above the shelf, and on the shelf.
inline constexpr std::array<Vec3, 4> kEffectAnchors{
    {{-2.2f, 0.45f, 0}, {1.4f, 1.7f, 0}, {-0.5f, 1.3f, 0}, {-1.1f, 0.15f, 0}}};

inline constexpr Vec3 kCameraPlace{-9, 6, 0};

}  // namespace FieldDimensions

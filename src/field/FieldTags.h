#pragma once

// What the things of the field are known by.
namespace FieldTag {
inline constexpr char kCoin[] = "Coin";  // Every field object but treasure boxes and bombs.
inline constexpr char kTreasureBox[] = "TorejyarBox";
inline constexpr char kBomb[] = "Bom";
inline constexpr char kBar[] = "PushBar";
inline constexpr char kFloor[] = "Floor";
inline constexpr char kWall[] = "Wall";
inline constexpr char kTouchArea[] = "TouchClickArea";
}  // namespace FieldTag

// The physics layers. All that is not named here lies on the first.
namespace FieldLayer {
inline constexpr unsigned kObjects = 1 << 1;
inline constexpr unsigned kTouch = 1 << 2;
}  // namespace FieldLayer

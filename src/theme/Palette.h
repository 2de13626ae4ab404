#pragma once

#include "platform/core/Color.h"

// A torch-lit tower full of gold: indigo and slate behind, gold in front, parchment for reading.
namespace theme {

inline constexpr Color kNight = Color::Hex(0x0d0b1e);
inline constexpr Color kIndigo = Color::Hex(0x1c1940);
inline constexpr Color kSlate = Color::Hex(0x34335f);
inline constexpr Color kMist = Color::Hex(0xb4b2d6);

inline constexpr Color kGold = Color::Hex(0xf2c14e);
inline constexpr Color kPaleGold = Color::Hex(0xffeeaa);
inline constexpr Color kBronze = Color::Hex(0x94601f);

inline constexpr Color kParchment = Color::Hex(0xf7ebcd);
inline constexpr Color kInk = Color::Hex(0x3b2816);
inline constexpr Color kCream = Color::Hex(0xfff8e8);

inline constexpr Color kGood = Color::Hex(0x6fe08a);
inline constexpr Color kBad = Color::Hex(0xff6b5e);
inline constexpr Color kSky = Color::Hex(0x6cc6ff);

}  // namespace theme

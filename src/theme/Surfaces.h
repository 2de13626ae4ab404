#pragma once

#include "platform/ui/Panel.h"
#include "theme/Palette.h"

// What things are written on. Use them with ui::AddPanel.
namespace theme {

// A raised card: list cells, groups of values, HUD plates.
inline constexpr ui::PanelStyle kPlate{.top = Color::Hex(0x423f78),
                                       .bottom = Color::Hex(0x272552),
                                       .radius = 24,
                                       .border = 4,
                                       .borderTop = Color::Hex(0x8b86c9),
                                       .borderBottom = Color::Hex(0x45417f),
                                       .shadow = 14,
                                       .shadowDrop = 6};

// The same, for what is chosen or precious.
inline constexpr ui::PanelStyle kGildedPlate{.top = Color::Hex(0x3d3570),
                                             .bottom = Color::Hex(0x1b1740),
                                             .radius = 24,
                                             .border = 5,
                                             .borderTop = kPaleGold,
                                             .borderBottom = kBronze,
                                             .shadow = 16,
                                             .shadowDrop = 6};

// A hollow: behind lists, numbers and bars.
inline constexpr ui::PanelStyle kWell{.top = Color::Hex(0x07061a, 0.8f),
                                      .bottom = Color::Hex(0x110f2c, 0.72f),
                                      .radius = 22,
                                      .border = 3,
                                      .borderTop = Color::Hex(0x05040f, 0.9f),
                                      .borderBottom = Color::Hex(0x55508f, 0.9f)};

// For longer reading, in kReading.
inline constexpr ui::PanelStyle kScroll{.top = kParchment,
                                        .bottom = Color::Hex(0xe6cf9c),
                                        .radius = 24,
                                        .border = 5,
                                        .borderTop = Color::Hex(0xb98c4a),
                                        .borderBottom = Color::Hex(0x7a5224),
                                        .shadow = 14,
                                        .shadowDrop = 6};

// Dims what lies behind a window.
inline constexpr ui::PanelStyle kScrim = ui::PanelStyle::Flat(Color::Hex(0x06050f, 0.68f));

}  // namespace theme

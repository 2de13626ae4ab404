#pragma once

#include <array>
#include <string>
#include <string_view>

// What a coin of the stand-alone machine does when it is won, stored in its typeOfCoin.
namespace KitEffect {

enum Effect : int {
    RegularCoin,
    BumperWallCoin,
    BullseyeCoin,
    CashCoin,
    GiftCoin,
    QuakeShakeCoin,
    StopCoin,
    CollectableDonut,
    CollectableCocoDonut,
    CollectableDice,
    CollectableOrangeDice,
    CollectableGoldBar,
    Count
};

inline constexpr std::array<std::string_view, Count> kNames{"RegularCoin",
                                                            "BumperWallCoin",
                                                            "BullseyeCoin",
                                                            "CashCoin",
                                                            "GiftCoin",
                                                            "QuakeShakeCoin",
                                                            "StopCoin",
                                                            "CollectableDonut",
                                                            "CollectableCocoDonut",
                                                            "CollectableDice",
                                                            "CollectableOrangeDice",
                                                            "CollectableGoldBar"};

// The power-ups of a kind that the player has bought: "CashCoinAmount". Empty for a kind that has no name.
inline std::string StockKey(int effect) {
    return effect >= 0 && effect < Count ? std::string(kNames[effect]) + "Amount" : std::string();
}

}  // namespace KitEffect

#pragma once

#include <optional>
#include <string>
#include <string_view>

// An orb, which the player knows as an accessory. It is stored as its four fields, each followed by a colon.
struct OrbRecord {
    int ID = 0;
    int kind = 0;  // its effect: a column of GlobalParam::orbAbirty
    int value = 0;
    int rearty = 0;

    // Nothing, when the text is damaged or names an orb, an effect or a rarity that does not exist.
    static std::optional<OrbRecord> Parse(std::string_view text);
    std::string ToText() const;

    bool operator==(const OrbRecord&) const = default;
};

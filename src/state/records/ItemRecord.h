#pragma once

#include <optional>
#include <string>
#include <string_view>

// A weapon or a piece of armour. It is stored as its 17 fields in this order, each followed by a colon.
struct ItemRecord {
    static constexpr int kMaxRarity = 5;
    static constexpr int kMaxStrengthening = 15;

    int ID = 0;
    // Percentages of the wearer's own stats.
    int ATK = 0;
    int DEF = 0;
    int HP = 0;
    int totalParam = 0;
    int param3 = 0;
    // Three abilities with their values. No item that drops has any.
    int Sp_id1 = 0;
    int Sp_id_kouka1 = 0;
    int Sp_id2 = 0;
    int Sp_id_kouka2 = 0;
    int Sp_id3 = 0;
    int Sp_id_kouka3 = 0;
    int rearty = 0;
    int Level = 0;
    int getNum = 0;
    int spare = 0;
    int kyoukakaisuu = 0;  // times strengthened

    // Nothing, when the text is damaged or names an item or a rarity that does not exist.
    static std::optional<ItemRecord> Parse(std::string_view text);
    std::string ToText() const;

    bool operator==(const ItemRecord&) const = default;
};

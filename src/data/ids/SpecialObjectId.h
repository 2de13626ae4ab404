#pragma once

// What a skill of type SpecialObject puts on the field. The skills' descriptions promise exactly this.
namespace SpecialObjectId {
enum : int {
    Tornado = 0,        // a unit's, in three strengths: 0 to 2
    Whirlwind = 3,      // an enemy's tornado, which crosses the field and scatters the coins
    Trident = 4,        // stands in the way of the shots
    DarkZone = 5,       // swallows shots and hurts the party
    WindChanger = 6,    // turns element coins into wind coins, in three sizes: 6 to 8
    ElementEraser = 9,  // destroys element coins
    Count = 10,
};
}  // namespace SpecialObjectId

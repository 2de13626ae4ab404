#pragma once

#include <cstdint>
#include <vector>

// The tavern's book-keeping, apart from any window: who a draw brings, what a newcomer or a duplicate gives, and the
// tavern bar that gems spent on recruiting fill. Every change is stored as it is made, so that a payment and what
// it bought land in the save together.
namespace Tavern {

inline constexpr int kGemsPerUnit = 100;
inline constexpr int kTenDraw = 10;
inline constexpr int kTicketsPerSelectDraw = 100;
inline constexpr int kSelectSlots = 3;
inline constexpr int kBarClaimTickets = 10;

// What one drawn unit gave.
struct Result {
    enum class Gift { NewUnit, LevelCap, Tickets };

    int unit = -1;
    Gift gift = Gift::NewUnit;
    int amount = 0;  // levels of cap, or scout tickets

    bool IsNew() const { return gift == Gift::NewUnit; }
};

// One unit from the pools, as the tavern level allows; -1 when no pool row can be drawn.
int GetUnitIDs();
// Takes in a drawn unit: a newcomer joins, a duplicate raises its level cap or, at the highest cap, gives tickets.
Result GetUnitSave(int unit);

// Draws `count` units for gems. Refused, with nothing drawn or paid, when the gems are short.
std::vector<Result> SetGetUnitID(int count);
// The unit chosen for a slot of select recruitment.
int SelectedUnit(int slot);
// Draws one of the three chosen units for scout tickets. Nothing, and nothing paid, when the tickets are short.
std::vector<Result> DoPremiamGatya();

// The bar: gems spent towards the next step, out of what the step needs. Full for good at the last step.
struct Bar {
    int64_t count = 0;
    int64_t need = 0;  // 0 at the last step
    bool IsMax() const { return need == 0; }
    bool IsFull() const { return IsMax() || count >= need; }
    float Fill() const;
};
Bar PremiamBar();

// Raises the tavern level by one when the bar is full; true when it did.
bool CheckSakabaLevelUp();
// The units that the tavern offers from this level on, in pool order.
std::vector<int> UnitsUnlockedAt(int tavernLevel);
// Trades a full bar for scout tickets, without raising the tavern level. False, and nothing changed, otherwise.
bool GetPremiamCiket();

}  // namespace Tavern

#pragma once

#include <array>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "state/records/OrbRecord.h"
#include "theme/Forward.h"

struct ItemRecord;

// The chest that magic stones buy. It makes an accessory and stores it at once, then hammers the chest open and shows
// what was in it. Checking and taking the stones, and finding a free slot, is the business of whoever opens it.
class GetItemEffectWindow : public Behaviour {
public:
    static constexpr int kStonesPerAccessory = 100;

    // What one of the two buttons at the end does, and the name of its control.
    struct Action {
        std::string operation;
        std::function<void()> run;
    };
    // On a canvas of its own, above all windows. Hiding it is safe at any moment.
    static GetItemEffectWindow& Build(Action buyAgain, Action close);

    // Rolls a chest, stores its accessory and reveals it.
    void OpenWindow();
    // Reveals an item that the player already has.
    void OpenWindow(const ItemRecord& item);

    // 0 to 3; a higher chest holds a rarer accessory.
    static int GetChectBoxLevel();
};

#pragma once

#include "platform/scene/Behaviour.h"

// The Fate Slot: three reels over the field that pour objects onto it.
class SlotScript : public Behaviour {
public:
    // Puts a spin in stock, and starts a series when none is running.
    void SetSlotCoin();
    // Ends the series without paying.
    void StopSlot();
};

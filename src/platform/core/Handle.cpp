#include "platform/core/Handle.h"

#include <cstdlib>
#include <vector>

#include "platform/core/Log.h"

namespace {

struct Slots {
    std::vector<uint32_t> sequences{1};  // Slot 0 is never let: it is what an empty handle names.
    std::vector<uint32_t> vacant;
};

// Never destroyed, since static objects may die after it.
Slots& TheSlots() {
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

bool LifeId::IsAlive() const {
    return TheSlots().sequences[slot] == sequence;
}

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<uint32_t>(slots.sequences.size()));
        slots.sequences.push_back(1);
    }
    life_ = {slots.vacant.back(), slots.sequences[slots.vacant.back()]};
    slots.vacant.pop_back();
}

Tracked::~Tracked() {
    ++TheSlots().sequences[life_.slot];
    TheSlots().vacant.push_back(life_.slot);
}

void AbortOnAbsentHandle(const char* where) {
    Log::Error("an absent handle was used: {}", where);
    std::abort();
}

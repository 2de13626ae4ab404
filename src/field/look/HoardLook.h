#pragma once

#include <array>

#include "platform/core/Math.h"

class GameObject;

// The treasury's gold: heaps of coins beside the gate and beside the shelf, each on an object of its own named
// kHeapName, so that each can be told apart from the rest of the building.
namespace HoardLook {

inline constexpr const char* kHeapName = "Hoard";

struct Heap {
    Vec3 base;    // the middle of its foot
    Vec2 radius;  // along x and along z
    float height;
    bool chest;  // one half sunk in its top
};

// In pairs, left first, as the camera sees them: round heaps on the dais beside the gate, and long drifts on the ledges
// beside the shelf. The screen shows little beyond the shelf's width, and each keeps within that on every usual shape
// of phone.
inline constexpr std::array<Heap, 4> kHeaps{{{{2.2f, 0.7f, -1.8f}, {0.45f, 0.36f}, 0.4f, true},
                                             {{2.2f, 0.7f, 1.8f}, {0.45f, 0.36f}, 0.4f, true},
                                             {{0.9f, -0.2f, -1.86f}, {0.7f, 0.22f}, 0.72f, false},
                                             {{0.9f, -0.2f, 1.86f}, {0.7f, 0.22f}, 0.72f, false}}};

void Add(GameObject& building);

}  // namespace HoardLook

#pragma once

// What a list of items or accessories is open for.
namespace ListMode {
enum : int { Equip, Dismantle, Finds, Strengthen };
}  // namespace ListMode

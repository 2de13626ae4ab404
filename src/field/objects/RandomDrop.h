#pragma once

// What falls from a beaten enemy: one object of the floor's set, by its weights, where boxes, gems, orb points and
// material boxes must also pass chances that grow with the upgrades and shrink far below the player's frontier.
namespace RandomDrop {

int Pick();

}  // namespace RandomDrop

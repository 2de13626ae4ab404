#pragma once

class GameObject;

// Sparks that drift up across the parent for ever, like embers from the town's torches.
void AddMotes(GameObject& parent);

#pragma once

#include <array>
#include <vector>

#include "platform/core/Handle.h"

class GameObject;
class SunLight;
class Tween;

// The four places in which a battle is fought, each built round the same pusher.
namespace BuildingLook {

enum class Place { Tower, Arena, Trial, Treasury };

struct Parts {
    // One for each leaf of the door: restarting opens it, playing backwards shuts it.
    std::array<Handle<Tween>, 2> doorTweens;
    // The torches and other finery that low-effect mode does without, and how strong the sun should be then.
    std::vector<Handle<GameObject>> lighting;
    Handle<SunLight> sun;
    float sunIntensityAlone = 1;
};

// All that stands still, with its sky, ambient light and fog, below an object at the origin.
Parts Build(GameObject& building, Place place);

// The bar, of FieldDimensions::kBarSize, centred on its object.
void AddBar(GameObject& bar, Place place);

}  // namespace BuildingLook

#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/world/Roster.h"

// The main light: parallel rays that cast the shadows. The first one shown counts.
class SunLight : public Roster<SunLight> {
public:
    Vec3 direction{0, -1, 0};
    Color color;
    float intensity = 1;

    // Shadows fall only within `shadowReach` of the light's object.
    bool castsShadows = true;
    float shadowReach = 3;
};

// A torch or a lamp. It lights vertices, so large surfaces near one want subdividing.
class PointLight : public Roster<PointLight> {
public:
    // How many can shine at once.
    static constexpr int kLimit = 4;

    Color color;
    float intensity = 1;
    float range = 3;
    // The share of the intensity that comes and goes like a flame.
    float flicker = 0;
};

#pragma once

#include <array>

#include "platform/render/world/Atmosphere.h"
#include "platform/render/world/Light.h"

class Camera;

// What all mesh shaders know of a frame: the block in lighting.glsl, field for field.
struct Lighting {
    Mat4 viewProjection;
    Mat4 toShadowMap;  // To the sun's clip space.
    Vec4 eye;
    Vec4 toSun;
    Color sun;  // Alpha is 1 when it casts shadows.
    Color ambientSky;
    Color ambientEquator;
    Color ambientGround;
    Color fog;
    Vec4 fogSpan;                                     // Start, and one over the length.
    std::array<Vec4, PointLight::kLimit> lampPlaces;  // With one over the range squared.
    std::array<Color, PointLight::kLimit> lampColors;

    static Lighting Gather(const Camera& camera, const Atmosphere::Look& air);

    bool HasShadows() const { return sun.a > 0; }
};

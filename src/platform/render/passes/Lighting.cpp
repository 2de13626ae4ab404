/*
 * Collects what the shaders need to light a frame into one flat block of values. Gather reads the
 * camera, the air, the first shown sun and as many shown lamps as the block has room for, and
 * works out divisions here once. The result is a plain snapshot, to be made anew each frame
 * because the lamps flicker with time.
 */
#include "platform/render/passes/Lighting.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/world/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace {

Color Scaled(Color color, float intensity) {
    return color * Color{intensity, intensity, intensity};
}

Mat4 SunView(const SunLight& sun) {
    // The shadowed volume is centred on the sun's object and reaches equally far before and behind
    // it. The x axis serves as up, so the sun must not shine along x.
    const Vec3 centre = sun.Object().WorldPosition();
    const float reach = sun.shadowReach;
    return glm::ortho(-reach, reach, -reach, reach, -2 * reach, 2 * reach) *
           glm::lookAt(centre, centre + sun.direction, Vec3(1, 0, 0));
}

// From 0 to 1, restless like a flame, and different for each lamp.
float Flutter(size_t lamp) {
    const double time = Time::Now() + 1.7 * lamp;
    // The swings of 0.3 and 0.2 about 0.5 keep the sum within 0 to 1.
    return static_cast<float>(0.5 + 0.3 * std::sin(time * 9) + 0.2 * std::sin(time * 23));
}

}  // namespace

Lighting Lighting::Gather(const Camera& camera, const Atmosphere::Look& air) {
    Lighting lighting{.viewProjection = camera.Projection() * camera.ShakenView(),
                      .toShadowMap = Mat4(1),
                      .eye = Vec4(camera.Object().WorldPosition(), 1),
                      .toSun = {0, 1, 0, 0},
                      .sun = kClear,
                      .ambientSky = air.ambientSky,
                      .ambientEquator = air.ambientEquator,
                      .ambientGround = air.ambientGround,
                      .fog = air.fog,
                      .fogSpan = {air.fogStart, 1 / (air.fogEnd - air.fogStart), 0, 0}};

    if (!SunLight::Shown().empty()) {
        const SunLight& sun = *SunLight::Shown().front();
        lighting.toShadowMap = SunView(sun);
        // The light's direction of travel, reversed to point at the sun.
        lighting.toSun = Vec4(-glm::normalize(sun.direction), 0);
        lighting.sun = Scaled(sun.color, sun.intensity).WithAlpha(sun.castsShadows);
    }

    lighting.lampColors.fill(kClear);
    for (size_t i = 0; i < std::min(PointLight::Shown().size(), lighting.lampColors.size()); ++i) {
        const PointLight& lamp = *PointLight::Shown()[i];
        lighting.lampPlaces[i] = Vec4(lamp.Object().WorldPosition(), 1 / (lamp.range * lamp.range));
        // A flicker of 0.4 lets the lamp sink to 60 percent of its intensity at most.
        lighting.lampColors[i] = Scaled(lamp.color, lamp.intensity * (1 - lamp.flicker * Flutter(i)));
    }
    return lighting;
}

#pragma once

#include <optional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

// One particle at one moment, in the space of its emitter.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float size;
    float angle;  // Radians, anticlockwise.
    Color color;
};

// The recipe for one kind of particle. Nothing is simulated: where a particle is follows from its number and the time,
// so frames that are not drawn cost nothing.
struct Emitter {
    enum class Facing {
        Camera,
        Motion,  // The top of the picture leads.
        Up,      // Lies flat.
    };

    Sprite sprite;
    Color color;
    std::optional<Color> endColor;

    // `count` particles are born over `span` seconds from `delay` on. In a loop, `count` are alive at any time.
    int count = 1;
    float life = 0.5f;
    float delay = 0;
    float span = 0;
    bool loop = false;

    // The height of the picture at birth and at death, and its width over its height.
    float size = 1;
    std::optional<float> endSize;
    float aspect = 1;
    // The share by which size, life and speed differ from one particle to the next.
    float variety = 0;

    // Born at `offset`, give or take `area`, and `ring` away from there on a level circle.
    Vec3 offset{0};
    Vec3 area{0};
    float ring = 0;

    // All move at `velocity`, and each at `scatter` in a direction of its own, slowed by `drag` (per second).
    Vec3 velocity{0};
    float scatter = 0;
    float drag = 0;
    float gravity = 0;
    // About the upright axis: degrees per second, and how fast the ring widens.
    float swirl = 0;
    float widen = 0;
    // Runs the motion backwards, so that a burst gathers.
    bool gather = false;

    // In degrees, and degrees per second. Tumbling particles start at any angle and spin either way.
    Facing facing = Facing::Camera;
    float angle = 0;
    float spin = 0;
    bool tumble = false;

    // The shares of its life over which a particle appears and vanishes.
    float fadeIn = 0.05f;
    float fadeOut = 0.5f;
    // 1 adds light, 0 covers like paint.
    float glow = 1;
    // Part of the scenery: things in front of it hide it. All other particles are drawn over the world.
    bool scenery = false;

    // Adds the particles alive `seconds` after the start. A loop bears none after `stoppedAt`.
    void Sample(unsigned seed, double seconds, double stoppedAt, std::vector<Particle>& out) const;
};

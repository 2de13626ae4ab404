#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

// What a surface is made of. All but the colour run from 0 to 1.
struct Paint {
    Color color;
    float metal = 0;
    float gloss = 0;
    float glow = 0;  // At 1 it shows its own colour, whatever the light.
};

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;  // From the picture's top left.
    Paint paint;
};

// Triangles, anticlockwise when seen from the front. Made by a MeshBuilder, then shared and never changed.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

using MeshRef = std::shared_ptr<const Mesh>;

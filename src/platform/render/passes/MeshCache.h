#pragma once

#include <map>
#include <memory>
#include <span>

#include "platform/render/mesh/Mesh.h"

// One copy of a mesh in the world, as the shaders read it.
struct MeshInstance {
    Mat4 matrix;
    Color tint;
    Color emission;
};

// The meshes on the graphics card, each uploaded when first drawn and freed after its last user.
class MeshCache {
public:
    // One draw call, with the shader in use.
    void Draw(const MeshRef& mesh, std::span<const MeshInstance> instances);

    void EndFrame();

private:
    struct Entry {
        unsigned array = 0;
        unsigned vertices = 0;
        unsigned indices = 0;
        unsigned instances = 0;
    };

    static Entry Upload(const Mesh& mesh);

    std::map<std::weak_ptr<const Mesh>, Entry, std::owner_less<>> entries_;
};

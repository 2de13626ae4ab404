#pragma once

#include <vector>

#include "platform/render/passes/MeshCache.h"
#include "platform/render/world/Material.h"

// All shown copies of one mesh in one material.
struct MeshBatch {
    MeshRef mesh;
    Material material;
    std::vector<MeshInstance> instances;

    // The batches of this frame, in drawing order: solid ones, those that hide the most first; then the see-through
    // ones, the farthest from the eye first.
    static std::vector<MeshBatch> Gather(Vec3 eye);

    bool IsSolid() const { return material.blend == Material::Blend::Opaque; }
};

#pragma once

#include <utility>

#include "platform/core/Color.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/world/Material.h"
#include "platform/render/world/Roster.h"

// Shows a mesh at its object. All that share a mesh and a material are drawn in one call, whatever their colours.
class MeshRenderer : public Roster<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshRef shape, Material surface) : mesh(std::move(shape)), material(std::move(surface)) {}

    MeshRef mesh;
    Material material;
    // Multiplies the surface's colour.
    Color tint;
    // Light of its own, added on top.
    Color emission = kBlack;
    bool visible = true;
};

#pragma once

#include "platform/render/Sprite.h"
#include "platform/render/mesh/Mesh.h"

// How the surface of a mesh is drawn. Colour, metal and gloss belong to the vertices, so most meshes need only one.
struct Material {
    enum class Shading {
        Matte,  // The cheapest: for large scenery.
        Shiny,  // Shows the metal and gloss of its vertices.
        Unlit,
    };
    enum class Blend { Opaque, Alpha, Additive };

    Sprite picture;
    Shading shading = Shading::Shiny;
    Blend blend = Blend::Opaque;
    // Embosses a shiny picture, its bright parts standing out. The picture must lie flat: right is +z and up is +x.
    bool relief = false;
    bool castsShadow = false;
    bool receivesShadow = false;
    // A plainer mesh that casts the shadow in place of the one that is seen.
    MeshRef shadowMesh;

    bool operator==(const Material&) const = default;
};

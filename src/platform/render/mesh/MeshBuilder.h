#pragma once

#include <functional>
#include <vector>

#include "platform/render/mesh/Mesh.h"

// Puts one mesh together from simple shapes. Each shape takes the paint and the place last given, and is centred on
// that place unless its own points say otherwise.
//
//     MeshBuilder().With(wood).Box({1, 0.1f, 1}).With(gold).At({0, 0.3f, 0}).Sphere(0.25f).Build();
class MeshBuilder {
public:
    using Points = std::vector<Vec2>;
    enum class Sides { Round, Faceted };

    MeshBuilder& With(const Paint& paint);
    MeshBuilder& At(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3(1));

    MeshBuilder& Box(Vec3 size, float bevel = 0);
    // A picture's rectangle facing +z, cut into cells for the sake of lights that shine on vertices.
    MeshBuilder& Sheet(Vec2 size, glm::ivec2 cells = {1, 1});
    // Turns a profile of (radius, height) points, bottom first, about the y axis. Sharp corners stay sharp.
    MeshBuilder& Lathe(const Points& profile, int segments = 12, Sides sides = Sides::Round);
    MeshBuilder& Cylinder(float radius, float height, int segments = 12);
    // Stands on its place.
    MeshBuilder& Cone(float radius, float height, int segments = 6);
    MeshBuilder& Sphere(float radius, int segments = 12);
    // A ring about the y axis.
    MeshBuilder& Torus(float radius, float thickness, int segments = 14);
    // Gives an anticlockwise outline in the xy plane a depth along z, with its front edge bevelled.
    MeshBuilder& Extrude(const Points& outline, float depth, float bevel = 0);
    // All that another builder holds, in its own paints. A negative scale mirrors it.
    MeshBuilder& Add(const MeshBuilder& part);

    // These work on all that has been built so far.
    MeshBuilder& Edit(const std::function<void(Vertex&)>& change);
    // Lays a repeating picture of this size over every surface, from whichever axis it faces most.
    MeshBuilder& Tile(Vec2 size);
    // Draws a line round the silhouette, by way of a slightly larger hull turned inside out.
    MeshBuilder& Outline(float width, Color color);

    MeshRef Build() const;

private:
    uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv = {});
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // A flat convex face of a shape round the origin; its corners may run either way.
    void AddOuterFace(std::vector<Vec3> corners);
    void AddFace(const std::vector<Vec3>& corners);

    Mesh mesh_;
    Paint paint_;
    Vec3 position_{0};
    Quat rotation_ = kNoRotation;
    Vec3 scale_{1};
};

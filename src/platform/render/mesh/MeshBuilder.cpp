/*
 * Grows one list of vertices and indices under a current paint and place. Shapes hand local points
 * to AddVertex, which applies both, and join them through AddTriangle, which keeps fronts in front
 * under mirroring. With and At therefore affect what is added after them, while Edit, Tile and
 * Outline rework the vertices already there, in their placed positions. Outline has to follow the
 * shapes it should surround. Build copies the result, so the builder can go on afterwards.
 */
#include "platform/render/mesh/MeshBuilder.h"

#include <map>

MeshBuilder& MeshBuilder::With(const Paint& paint) {
    paint_ = paint;
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Quat rotation, Vec3 scale) {
    position_ = position;
    rotation_ = rotation;
    scale_ = scale;
    return *this;
}

// The part's vertices pass through this builder's place as well as their own; the paint that
// AddVertex gives them is then replaced.
MeshBuilder& MeshBuilder::Add(const MeshBuilder& part) {
    const auto first = static_cast<uint32_t>(mesh_.vertices.size());
    for (const Vertex& vertex : part.mesh_.vertices) {
        mesh_.vertices[AddVertex(vertex.position, vertex.normal, vertex.uv)].paint = vertex.paint;
    }
    const auto& indices = part.mesh_.indices;
    for (size_t i = 0; i < indices.size(); i += 3) {
        AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Edit(const std::function<void(Vertex&)>& change) {
    for (Vertex& vertex : mesh_.vertices) change(vertex);
    return *this;
}

MeshBuilder& MeshBuilder::Tile(Vec2 size) {
    constexpr float kTieBreak = 0.01f;  // All corners of a bevel must choose the same axis.
    return Edit([size](Vertex& vertex) {
        // The bias settles near ties in favour of y, then z: a normal of (0, 0.707, 0.707) becomes
        // (0, 0.727, 0.717) and takes the y axis.
        const Vec3 facing = glm::abs(vertex.normal) + Vec3(0, 2 * kTieBreak, kTieBreak), p = vertex.position;
        const Vec2 across = facing.y >= std::max(facing.x, facing.z) ? Vec2(p.x, p.z)
                            : facing.z >= facing.x                   ? Vec2(p.x, -p.y)
                                                                     : Vec2(p.z, -p.y);
        vertex.uv = across / size;
    });
}

MeshBuilder& MeshBuilder::Outline(float width, Color color) {
    // Vertices in one place become one, so that the hull stays closed at sharp edges.
    constexpr float kWeldsPerUnit = 2000;
    std::map<std::array<long, 3>, uint32_t> byPlace;
    std::vector<uint32_t> twins;
    const size_t count = mesh_.vertices.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, because the push_back below may move the vertices.
        const Vertex vertex = mesh_.vertices[i];
        const Vec3 place = vertex.position * kWeldsPerUnit;
        const auto [twin, isNew] =
            byPlace.try_emplace({std::lround(place.x), std::lround(place.y), std::lround(place.z)},
                                static_cast<uint32_t>(mesh_.vertices.size()));
        if (isNew) mesh_.vertices.push_back({vertex.position, Vec3(0), {}, {.color = color, .glow = 1}});
        mesh_.vertices[twin->second].normal += vertex.normal;
        twins.push_back(twin->second);
    }
    for (size_t i = count; i < mesh_.vertices.size(); ++i) {
        Vertex& twin = mesh_.vertices[i];
        // Normals that cancel out leave no direction to normalise, so such a twin moves straight
        // up.
        twin.normal = glm::length(twin.normal) > 0 ? glm::normalize(twin.normal) : Vec3(0, 1, 0);
        twin.position += twin.normal * width;
    }
    // Walking backwards turns a triangle a, b, c into c, b, a, which is what turns the hull inside
    // out.
    for (size_t i = mesh_.indices.size(); i-- > 0;) mesh_.indices.push_back(twins[mesh_.indices[i]]);
    return *this;
}

MeshRef MeshBuilder::Build() const {
    return std::make_shared<const Mesh>(mesh_);
}

uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    // Scales, turns, then moves. Dividing the normal by the scale keeps it at right angles to a
    // stretched surface: at scale (2, 1, 1), (1, 1, 0) becomes (0.5, 1, 0). No factor may be 0.
    mesh_.vertices.push_back(
        {position_ + rotation_ * (scale_ * position), glm::normalize(rotation_ * (normal / scale_)), uv, paint_});
    return static_cast<uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // One or three negative factors mirror the shape, which would reverse its winding.
    if (scale_.x * scale_.y * scale_.z < 0) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::AddOuterFace(std::vector<Vec3> corners) {
    // The face's normal must point away from the origin, measured before At's place is applied.
    if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), corners[0]) < 0) {
        std::ranges::reverse(corners);
    }
    AddFace(corners);
}

void MeshBuilder::AddFace(const std::vector<Vec3>& corners) {
    // By the diagonals, which also holds for a quad two of whose corners are one.
    const Vec3 normal = glm::cross(corners[2] - corners[0], corners.back() - corners[1]);
    // A face without area has no normal and is dropped.
    if (normal == Vec3(0)) return;
    const auto first = static_cast<uint32_t>(mesh_.vertices.size());
    for (const Vec3& corner : corners) AddVertex(corner, normal);
    for (uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

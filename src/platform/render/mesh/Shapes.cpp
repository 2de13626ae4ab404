// The shapes of the mesh builder.
#include "platform/render/mesh/MeshBuilder.h"
#include "platform/render/mesh/Polygon.h"

namespace {

// Angles start at +z and run towards +x. The half step puts flat sides square to the axes: with 4
// segments the corners lie at 45, 135, 225 and 315 degrees. Also turns normals, which have the
// same form as profile points.
Vec3 Turned(Vec2 profilePoint, int segment, int segments) {
    const float angle = 2 * kPi * (segment + 0.5f) / segments;
    return {profilePoint.x * std::sin(angle), profilePoint.y, profilePoint.x * std::cos(angle)};
}

// The right-hand side of the way from one point to the next, which is outside for a profile given
// bottom first. The points must differ.
Vec2 Outward(Vec2 from, Vec2 to) {
    return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

// A profile's points with their normals; a sharp corner appears twice.
std::vector<std::pair<Vec2, Vec2>> WithNormals(const MeshBuilder::Points& profile) {
    constexpr float kSmoothest = 0.72f;  // The cosine of the sharpest corner that is still rounded.
    std::vector<std::pair<Vec2, Vec2>> rings;
    // Needs at least two points, as the subtractions here and below would wrap round.
    const size_t last = profile.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        // An end point has one edge, which serves as both before and after, so it always counts as
        // smooth and yields one ring.
        const size_t below = i > 0 ? i - 1 : 0, above = std::min(i, last - 1);
        const Vec2 before = Outward(profile[below], profile[below + 1]);
        const Vec2 after = Outward(profile[above], profile[above + 1]);
        if (glm::dot(before, after) >= kSmoothest) {
            // The sum is left unnormalised, since AddVertex normalises it.
            rings.emplace_back(profile[i], before + after);
        } else {
            rings.insert(rings.end(), {{profile[i], before}, {profile[i], after}});
        }
    }
    return rings;
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 size, float bevel) {
    // The corner, on the side of `signs`, of the face that looks along `axis`.
    const auto corner = [&](Vec3 signs, int axis) {
        // A face keeps its full distance along its own axis and shrinks by the bevel along the
        // others: size 1 and bevel 0.1 give (0.5, 0.4, 0.4) for the x axis. The bevel should not
        // exceed half the shortest side.
        Vec3 point = size / 2.f - bevel;
        point[axis] += bevel;
        return point * signs;
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        const auto signs = [&](float a, float b, float c) {
            Vec3 result;
            result[axis] = a, result[second] = b, result[third] = c;
            return result;
        };
        for (const float a : {-1.f, 1.f}) {
            // The corners run one way for a = 1 and the other for a = -1, which AddOuterFace evens
            // out.
            AddOuterFace({corner(signs(a, -1, -1), axis), corner(signs(a, 1, -1), axis), corner(signs(a, 1, 1), axis),
                          corner(signs(a, -1, 1), axis)});
            if (bevel == 0) continue;
            for (const float b : {-1.f, 1.f}) {
                const Vec3 low = signs(a, b, -1), high = signs(a, b, 1);
                // The strip between this face and the one along the second axis. The pairs xy, yz
                // and zx with four sign choices each make the 12 edges.
                AddOuterFace({corner(low, axis), corner(high, axis), corner(high, second), corner(low, second)});
                // The x axis alone already reaches all 8 corners, so the others would add their
                // triangles again.
                if (axis > 0) continue;
                for (const Vec3& tip : {low, high}) AddOuterFace({corner(tip, 0), corner(tip, 1), corner(tip, 2)});
            }
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Sheet(Vec2 size, glm::ivec2 cells) {
    const auto row = static_cast<uint32_t>(cells.x + 1);
    for (int y = 0; y <= cells.y; ++y) {
        for (int x = 0; x <= cells.x; ++x) {
            const Vec2 share = Vec2(x, y) / Vec2(cells);
            // Rows are built from the bottom up while v runs down from the top, hence 1 - share.y.
            const uint32_t index = AddVertex(Vec3((share - 0.5f) * size, 0), {0, 0, 1}, {share.x, 1 - share.y});
            // Each vertex off the left and bottom edges closes the cell below and to its left.
            // With cells {2, 1} in an empty builder, vertex 4 closes the first cell with 0, 1, 4
            // and 0, 4, 3.
            if (x == 0 || y == 0) continue;
            AddTriangle(index - row - 1, index - row, index);
            AddTriangle(index - row - 1, index, index - 1);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Lathe(const Points& profile, int segments, Sides sides) {
    if (sides == Sides::Faceted) {
        for (size_t i = 1; i < profile.size(); ++i) {
            for (int s = 0; s < segments; ++s) {
                // Each face gets its own four vertices and so a flat normal. On the axis two
                // corners coincide, which AddFace allows for.
                AddFace({Turned(profile[i - 1], s, segments), Turned(profile[i - 1], s + 1, segments),
                         Turned(profile[i], s + 1, segments), Turned(profile[i], s, segments)});
            }
        }
        return *this;
    }

    constexpr float kOnAxis = 1e-5f;
    const auto rings = WithNormals(profile);
    for (size_t i = 0; i < rings.size(); ++i) {
        const auto [point, normal] = rings[i];
        // For the first ring below means nothing and may wrap round; the check on i keeps it from
        // being used.
        const auto ring = static_cast<uint32_t>(mesh_.vertices.size()), below = ring - segments;
        for (int s = 0; s < segments; ++s) AddVertex(Turned(point, s, segments), Turned(normal, s, segments));
        // The two rings of a sharp corner share a place and differ in their normals, so no
        // triangles go between them.
        if (i == 0 || point == rings[i - 1].first) continue;
        for (int s = 0; s < segments; ++s) {
            const int next = (s + 1) % segments;
            // Where a ring shrinks to a point on the axis, one triangle of each pair has no area
            // and is left out.
            if (rings[i - 1].first.x > kOnAxis) AddTriangle(below + s, below + next, ring + next);
            if (point.x > kOnAxis) AddTriangle(below + s, ring + next, ring + s);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, int segments) {
    // Starting and ending on the axis closes both ends with flat discs.
    return Lathe({{0, -height / 2}, {radius, -height / 2}, {radius, height / 2}, {0, height / 2}}, segments);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, int segments) {
    return Lathe({{0, 0}, {radius, 0}, {0, height}}, segments);
}

MeshBuilder& MeshBuilder::Sphere(float radius, int segments) {
    // At least 5 steps means at most 36 degrees between edges, whose cosine of 0.81 still counts
    // as smooth in WithNormals; 4 steps would give 45 degrees, 0.71 and hard edges.
    return Lathe(Polygon::Arc({0, 0}, radius, -90, 90, std::max(segments / 2, 5)), segments);
}

MeshBuilder& MeshBuilder::Torus(float radius, float thickness, int segments) {
    // Five sides meet at 72 degrees, too sharp for WithNormals to round, so the ring has visible
    // edges.
    constexpr int kSides = 5;
    return Lathe(Polygon::Arc({radius, 0}, thickness / 2, -180, 180, kSides), segments);
}

MeshBuilder& MeshBuilder::Extrude(const Points& outline, float depth, float bevel) {
    // Runs even without a bevel, so neighbouring points of the outline must differ in any case.
    const Points face = Polygon::Inset(outline, bevel);
    // The walls end at the shoulder and the bevel leans in from there: depth 0.2 and bevel 0.05
    // put the front at 0.1 and the shoulder at 0.05.
    const float front = depth / 2, shoulder = front - bevel;
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t next = (i + 1) % outline.size();
        AddFace({{outline[i], -front}, {outline[next], -front}, {outline[next], shoulder}, {outline[i], shoulder}});
        if (bevel == 0) continue;
        AddFace({{outline[i], shoulder}, {outline[next], shoulder}, {face[next], front}, {face[i], front}});
    }

    const auto first = static_cast<uint32_t>(mesh_.vertices.size()), back = first + static_cast<uint32_t>(face.size());
    for (const Vec2& point : face) AddVertex({point, front}, {0, 0, 1});
    for (const Vec2& point : outline) AddVertex({point, -front}, {0, 0, -1});
    // One set of triangles serves both ends, because face and outline match point for point. The
    // back swaps two corners to look along -z.
    for (const auto& [a, b, c] : Polygon::Triangulate(outline)) {
        AddTriangle(first + a, first + b, first + c);
        AddTriangle(back + a, back + c, back + b);
    }
    return *this;
}

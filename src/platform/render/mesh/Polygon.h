#pragma once

#include <array>
#include <vector>

#include "platform/core/Math.h"

// Simple outlines in the plane, running anticlockwise.
namespace Polygon {

using Points = std::vector<Vec2>;

// With its first point straight up.
Points Star(int points, float outerRadius, float innerRadius);
Points Cog(int teeth, float outerRadius, float innerRadius);
// From one angle to another, in degrees anticlockwise from +x, both ends included.
Points Arc(Vec2 centre, float radius, float from, float to, int steps);
// The whole of an outline whose right half is given from bottom to top.
Points Symmetric(const Points& rightHalf);

// The outline with every edge moved inward.
Points Inset(const Points& outline, float distance);
// Triangles that fill the outline, as indices of its points.
std::vector<std::array<int, 3>> Triangulate(const Points& outline);

}  // namespace Polygon

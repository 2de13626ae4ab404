#pragma once

#include "platform/core/Math.h"

// The solid form of a body, centred on its object unless it is given an offset. A cylinder stands on the y axis.
struct Collider {
    enum class Kind { Box, Cylinder, Sphere };

    static Collider Box(Vec3 size, Vec3 offset = Vec3(0)) { return {Kind::Box, size, offset}; }
    static Collider Cylinder(float diameter, float height) { return {Kind::Cylinder, {diameter, height, diameter}}; }
    static Collider Sphere(float radius) { return {Kind::Sphere, Vec3(2 * radius)}; }

    Kind kind = Kind::Box;
    Vec3 size{1};    // The whole extent along each axis.
    Vec3 offset{0};  // For bodies that are not dynamic.
};

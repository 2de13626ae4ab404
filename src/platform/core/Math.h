#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// The rotation about z, then x, then y, in degrees.
inline Quat Euler(float x, float y, float z) {
    return glm::angleAxis(glm::radians(y), Vec3(0, 1, 0)) * glm::angleAxis(glm::radians(x), Vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(z), Vec3(0, 0, 1));
}

/*
 * Converts between the world, the camera's space and the canvas, whose origin is at the centre of
 * the picture. Projection builds the lens, View places it, and both canvas conversions combine the
 * two without the shake, so that pointing stays steady while the picture rattles.
 */
#include "platform/render/world/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Random.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace {

constexpr float kNear = 2;
constexpr float kFar = 60;

constexpr float kShakeSeconds = 0.35f;
constexpr float kShakeReach = 0.11f;
constexpr Vec2 kShakeRates{71, 93};  // Radians a second; unequal, so that the path never repeats.

}  // namespace

Camera* Camera::Main() {
    return Shown().empty() ? nullptr : Shown().front();
}

Camera::Ray Camera::RayThrough(Vec2 canvasPoint) const {
    // Scales the point to -1 to 1 and takes it back to the near plane: on a canvas 1600 wide, x =
    // 400 becomes 0.5. The division by w undoes the perspective.
    const Vec4 near = glm::inverse(Projection()) * Vec4(2.f * canvasPoint / Screen::CanvasSize(), -1, 1);
    return {Object().WorldPosition(), glm::normalize(Object().WorldRotation() * (Vec3(near) / near.w))};
}

// Meant for points in front of the camera; w is the distance ahead, so it is 0 level with the eye
// and negative behind it.
Vec2 Camera::ToCanvas(Vec3 worldPoint) const {
    const Vec4 clip = Projection() * View() * Vec4(worldPoint, 1);
    return Vec2(clip) / clip.w * Screen::CanvasSize() / 2.f;
}

void Camera::Shake() {
    // A new shake replaces one still running instead of adding to it.
    shakeEnd_ = Time::RealNow() + kShakeSeconds;
    shakePhase_ = Random::Cosmetic(0, 2 * kPi);
}

Mat4 Camera::View() const {
    return glm::inverse(Object().WorldMatrix());
}

Mat4 Camera::ShakenView() const {
    const float left = std::max(0.f, static_cast<float>(shakeEnd_ - Time::RealNow()));
    // Fades in proportion to the time left: halfway, at 0.175 seconds, the swing is at most 0.055
    // each way. Applied after the view, it moves along the picture's own axes.
    const Vec2 swing = glm::sin(kShakeRates * left + shakePhase_) * kShakeReach * left / kShakeSeconds;
    return glm::translate(Mat4(1), Vec3(swing, 0)) * View();
}

Mat4 Camera::Projection() const {
    const Vec2 canvas = Screen::CanvasSize();
    const float halfHeight = kNear * std::tan(glm::radians(fieldOfView) / 2);
    const float halfWidth = halfHeight * canvas.x / canvas.y;
    // A shift of 0 centres the window; at 1 it reaches from the lens axis up to two half heights.
    return glm::frustum(-halfWidth, halfWidth, halfHeight * (lensShift - 1), halfHeight * (lensShift + 1), kNear, kFar);
}

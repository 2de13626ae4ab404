#include "field/look/CameraRect_NoMove.h"

#include <cmath>

#include "field/look/FieldDimensions.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"

namespace {

// Seen from its place, the camera keeps the shelf with its gutters across the screen and the enemy above it.
constexpr float kLookDown = 33;
constexpr float kLeastFieldOfView = 34;
constexpr float kMostFieldOfView = 62;
// Half the width that must be seen, at the distance of the front edge.
constexpr float kHalfWidthSeen = 1.85f;
constexpr float kFrontEdgeDistance = 8.6f;

}  // namespace

Camera& CameraRect_NoMove::CreateBattleCamera() {
    GameObject& object = GameObject::Create("Camera");
    object.position = FieldDimensions::kCameraPlace;
    object.rotation = Euler(-kLookDown, -90, 0);
    auto& camera = object.Add<Camera>();
    object.Add<CameraRect_NoMove>().Fit();
    return camera;
}

void CameraRect_NoMove::Fit() {
    auto* camera = Object().Get<Camera>();
    const Vec2 canvas = Screen::CanvasSize();
    if (!camera || canvas.x <= 0 || canvas.y <= 0) return;
    const float aspect = canvas.x / canvas.y;
    const float halfTan = kHalfWidthSeen / kFrontEdgeDistance / aspect;
    const float degrees = glm::degrees(2 * std::atan(halfTan));
    camera->fieldOfView = std::clamp(degrees, kLeastFieldOfView, kMostFieldOfView);
}

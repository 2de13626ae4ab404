#include "field/look/CameraRect_NoMove.h"

#include <algorithm>
#include <cmath>

#include "field/look/FieldDimensions.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "theme/SmartTopPadding.h"

namespace {

// Seen from its place, the camera keeps the shelf with its gutters across the screen and the enemy above it.
constexpr float kLookDown = 33;
constexpr float kMostFieldOfView = 62;
// Half the width that must be seen, at the distance of the front edge.
constexpr float kHalfWidthSeen = 1.85f;
constexpr float kFrontEdgeDistance = 8.6f;

// On a taller screen the camera swings up around the middle of the front edge, steps back a little and looks down
// more steeply: the shelf is seen deeper and fills the height. Degrees, and the share of its distance stepped back,
// for each design height of extra canvas; not so far back that the fog dims the coins.
constexpr Vec3 kFrontEdge{FieldDimensions::kFrontEdgeX, 0, 0};
constexpr float kClimbPerExtraHeight = 70;
constexpr float kTiltPerExtraHeight = 50;
constexpr float kBackOffPerExtraHeight = 1.2f;
// Past the shape of the tallest usual phones, 9:20, the enemy would be seen too flat: the rest is left above the door.
constexpr float kMostExtraHeightFollowed = 20.f / 16 - 1;

struct Pose {
    Vec3 place;
    float lookDown;

    Quat Rotation() const { return Euler(-lookDown, -90, 0); }
    // The front edge as the camera sees it: its distance ahead and the tangent of its angle below the middle.
    Vec2 FrontEdgeSeen() const {
        const Vec3 seen = glm::inverse(Rotation()) * (kFrontEdge - place);
        return {-seen.z, -seen.y / -seen.z};
    }
};

constexpr Pose kDesignPose{FieldDimensions::kCameraPlace, kLookDown};

Pose PoseFor(float extraHeight) {
    if (extraHeight <= 0) return kDesignPose;
    extraHeight = std::min(extraHeight, kMostExtraHeightFollowed);
    const Vec3 back = kDesignPose.place - kFrontEdge;
    const float climb = glm::radians(kClimbPerExtraHeight * extraHeight);
    const float rise = std::atan2(back.y, -back.x) + climb;
    const float reach = glm::length(back) * (1 + kBackOffPerExtraHeight * extraHeight);
    return {kFrontEdge + Vec3(-reach * std::cos(rise), reach * std::sin(rise), 0),
            kLookDown + kTiltPerExtraHeight * extraHeight};
}

// Tall enough for the width that must be seen; the front edge is seen from farther by the given factor.
float WidthFitted(Vec2 canvas, float fartherBy) {
    const float halfTan = kHalfWidthSeen / (kFrontEdgeDistance * fartherBy) / (canvas.x / canvas.y);
    return glm::degrees(2 * std::atan(halfTan));
}

float HalfTan(float degrees) {
    return std::tan(glm::radians(degrees) / 2);
}

}  // namespace

Camera& CameraRect_NoMove::CreateBattleCamera() {
    GameObject& object = GameObject::Create("Camera");
    auto& camera = object.Add<Camera>();
    object.Add<CameraRect_NoMove>().Fit();
    return camera;
}

void CameraRect_NoMove::Fit() {
    auto* camera = Object().Get<Camera>();
    const Vec2 canvas = Screen::CanvasSize();
    // The margin for a notch, when asked for, lowers the top bar: the field is framed in the band beneath it.
    const float notch = SmartTopPadding::Padding();
    const Vec3 shape{canvas, notch};
    if (!camera || canvas.x <= 0 || canvas.y <= notch || shape == fittedTo_) return;
    fittedTo_ = shape;
    const Vec2 design = Screen::kDesignSize;
    const float band = canvas.y - notch;
    // The band grows taller than the design's only on a screen narrower than it.
    const float extraHeight = band / design.y - 1;
    const Pose pose = PoseFor(extraHeight);
    Object().position = pose.place;
    Object().rotation = pose.Rotation();

    const Vec2 designEdge = kDesignPose.FrontEdgeSeen();
    const float designHalfTan = HalfTan(WidthFitted(design, 1));
    // How far above the bottom of the screen, where the party's bar is, the front edge stands on the design's shape.
    // It keeps that height on every screen.
    const float fromBottom = (1 - designEdge.y / designHalfTan) * design.y / 2;
    const Vec2 edge = pose.FrontEdgeSeen();
    if (extraHeight > 0) {
        camera->fieldOfView = std::min(WidthFitted(canvas, edge.x / designEdge.x), kMostFieldOfView);
    } else {
        // What the design shows above the front edge fits beneath the top bar, and a wider screen sees more beside
        // the shelf at that height: the enemy does not come closer, up under the bar.
        const float shrink = (band - fromBottom) / (design.y - fromBottom);
        camera->fieldOfView = glm::degrees(2 * std::atan(designHalfTan * canvas.y / design.y / shrink));
    }
    const float wantedY = fromBottom - canvas.y / 2;
    camera->lensShift = -edge.y / HalfTan(camera->fieldOfView) - 2 * wantedY / canvas.y;
}

/*
 * Moves a gutter wall between a hidden place below and its full height top_. Raise and Lower both
 * drop the pending hide and the running tween first, so either may interrupt the other.
 */
#include "field/building/GutterWall.h"

#include "field/FieldTags.h"
#include "field/look/FieldDimensions.h"
#include "field/look/GimmickLook.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float kRiseSeconds = 0.4f;
// Longer than the 0.4 seconds of sinking, so the wall is down before it vanishes.
constexpr float kHideAfter = 1;

}  // namespace

GutterWall& GutterWall::Create(GameObject& parent, int side) {
    const FieldDimensions::Block& block = FieldDimensions::kGutterWalls[side];
    GameObject& object = parent.AddChild("GutterWall");
    object.tag = FieldTag::kWall;
    object.position = block.centre - Vec3(0, FieldDimensions::kGutterWallDrop, 0);
    object.Add<RigidBody>(RigidBody::Kind::Kinematic, Collider::Box(block.size));
    GimmickLook::AddSkillWall(object);
    auto& wall = object.Add<GutterWall>();
    wall.top_ = block.centre.y;
    object.SetActive(false);
    return wall;
}

void GutterWall::Raise() {
    CancelInvoke("Hide");
    SetActive(true);
    if (rise_) rise_->Kill();
    // Starts from the present height, so a wall caught while sinking rises without a jump.
    rise_ = Tween::On(Object()).MoveY(Object().position.y, top_, kRiseSeconds, Ease::OutBack);
}

void GutterWall::Lower() {
    if (!IsActive()) return;
    if (rise_) rise_->Kill();
    rise_ = Tween::On(Object()).MoveY(Object().position.y, top_ - FieldDimensions::kGutterWallDrop, kRiseSeconds,
                                      Ease::InQuad);
    CancelInvoke("Hide");
    Invoke("Hide", kHideAfter, [this] { SetActive(false); });
}

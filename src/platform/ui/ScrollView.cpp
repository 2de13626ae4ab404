/*
 * Slides tall content behind a clip and sizes a thumb to match. Drag moves the position at once
 * and sums the distance, from which OnUpdate measures a speed; after release OnUpdate glides on
 * that speed and springs back into range. Each change of position ends in Place, which needs the
 * content and thumb that Furnish makes.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/ui/Control.h"
#include "platform/ui/Panel.h"

namespace ui {
namespace {

// Rates of decay, per second.
constexpr float kFriction = 3.5f;
constexpr float kSpring = 16;
constexpr float kSpeedMemory = 25;

constexpr float kOverscrollGrip = 0.35f;
constexpr float kSlowestGlide = 8;
constexpr float kThumbWidth = 8;
constexpr float kShortestThumb = 80;

}  // namespace

void ScrollView::Furnish() {
    Object().Add<Clip>();
    BlockTaps(Object());
    content_ = &Object().AddChild(Box::TopBand(0, 0), "Content");
    thumb_ = &AddPanel(Object(), {}, PanelStyle::Flat(Color::Hex(0xe8c877, 0.55f), kThumbWidth / 2));
    Place();
}

void ScrollView::SetContentHeight(float height) {
    contentHeight_ = height;
    SetPosition(position_);
}

float ScrollView::MaxPosition() const {
    return std::max(contentHeight_ - Object().ActualSize().y, 0.f);
}

void ScrollView::SetPosition(float position) {
    position_ = std::clamp(position, 0.f, MaxPosition());
    speed_ = 0;
    Place();
}

void ScrollView::Drag(float distance) {
    held_ = true;
    draggedThisFrame_ += distance;
    position_ += distance * (position_ < 0 || position_ > MaxPosition() ? kOverscrollGrip : 1);
    Place();
}

void ScrollView::Nudge(float distance) {
    SetPosition(position_ + distance);
}

void ScrollView::OnUpdate() {
    const float seconds = Time::RealDelta();
    // The share left after this frame. Powers of e multiply, so two short frames decay as much as
    // one long one.
    const auto kept = [seconds](float rate) { return std::exp(-rate * seconds); };
    if (held_) {
        // A running average: at 60 frames a second exp(-25 / 60) keeps about 66% of the old speed.
        // A frame of no length would divide by zero.
        if (seconds > 0) speed_ = glm::mix(draggedThisFrame_ / seconds, speed_, kept(kSpeedMemory));
    } else {
        position_ += speed_ * seconds;
        const float inside = std::clamp(position_, 0.f, MaxPosition());
        speed_ = std::abs(speed_) < kSlowestGlide ? 0 : speed_ * kept(inside == position_ ? kFriction : 2 * kSpring);
        // Decay alone would only draw near the edge, so the last unit is skipped.
        position_ = std::abs(position_ - inside) < 1 ? inside : glm::mix(inside, position_, kept(kSpring));
        Place();
    }
    draggedThisFrame_ = 0;
}

void ScrollView::OnHide() {
    held_ = false;
    speed_ = 0;
}

void ScrollView::Place() {
    content_->SetBox(Box::TopBand(-position_, contentHeight_));
    thumb_->SetActive(MaxPosition() > 0);
    if (MaxPosition() > 0) {
        const float height = Object().ActualSize().y;
        // A view 600 high on 1800 of content has a thumb of 200; at position 600 of 1200 the gap
        // is half of the remaining 400.
        const float length = std::max(height * height / contentHeight_, kShortestThumb);
        const float gap = (height - length) * std::clamp(position_ / MaxPosition(), 0.f, 1.f);
        thumb_->Object().SetBox(Box::TopRight(-kThumbWidth / 2, -gap - length / 2, kThumbWidth, length));
    }
    Moved();
}

ScrollView& AddScrollView(GameObject& parent, const Box& box) {
    auto& view = parent.AddChild(box, "ScrollView").Add<ScrollView>();
    view.Furnish();
    return view;
}

}  // namespace ui

#include "platform/ui/PointerRouter.h"

#include <utility>

#include "platform/ui/Control.h"
#include "platform/ui/Inspection.h"
#include "platform/ui/ScrollView.h"

namespace ui {
namespace {

// A finger wobbles: within this many design pixels it has not moved.
constexpr float kDragThreshold = 28;
constexpr float kWheelNotch = 220;

ScrollView* ScrollViewAround(const Control* control) {
    return control ? control->Object().GetInParents<ScrollView>() : nullptr;
}

}  // namespace

bool PointerRouter::Down(Vec2 point) {
    Cancel();
    pressed_ = ControlAt(point);
    scrollView_ = ScrollViewAround(pressed_);
    start_ = last_ = point;
    if (!pressed_) return false;
    if (scrollView_) scrollView_->Stop();
    pressed_->Press();
    return true;
}

void PointerRouter::Move(Vec2 point) {
    if (!scrollView_) return;
    if (!dragging_ && glm::distance(point, start_) > kDragThreshold) {
        dragging_ = true;
        if (pressed_) pressed_->Cancel();
    }
    if (dragging_) scrollView_->Drag(point.y - std::exchange(last_, point).y);
}

void PointerRouter::Up(Vec2 point) {
    if (Control* control = std::exchange(pressed_, nullptr)) {
        // A button has sunk a little since the press, which must not make a tap on its rim miss.
        const Control* under = ControlAt(point);
        const bool still = glm::distance(point, start_) <= kDragThreshold;
        control->Release(under == control || (still && !PlacementOf(control->Object()).Contains(point)));
    }
    Cancel();
}

void PointerRouter::Cancel() {
    if (Control* control = std::exchange(pressed_, nullptr)) control->Cancel();
    if (scrollView_ && dragging_) scrollView_->LetGo();
    scrollView_ = nullptr;
    dragging_ = false;
}

void PointerRouter::Wheel(Vec2 point, float notches) {
    if (ScrollView* view = ScrollViewAround(ControlAt(point))) view->Nudge(-notches * kWheelNotch);
}

}  // namespace ui

#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace ui {

class Control;
class ScrollView;

// Hands the pointer to the topmost control under it, or to the scroll view around that control once it is dragged.
class PointerRouter {
public:
    // True when a control took the press.
    bool Down(Vec2 point);
    void Move(Vec2 point);
    void Up(Vec2 point);
    void Cancel();
    void Wheel(Vec2 point, float notches);

private:
    Handle<Control> pressed_;
    Handle<ScrollView> scrollView_;
    Vec2 start_{0};
    Vec2 last_{0};
    bool dragging_ = false;
};

}  // namespace ui

#pragma once

#include <functional>
#include <string>

#include "platform/ui/Element.h"

namespace ui {

// Takes the pointer within its object's box, and so keeps it from all that lies beneath. Nothing else does:
// pictures, panels and texts let taps through.
class Control : public Element {
public:
    explicit Control(std::string operation = {}) : name(std::move(operation)) {}

    // The operation that it is bound to, such as "SettingWindow.LangageButton:2". One without a name only swallows
    // taps.
    std::string name;
    // When false it still swallows taps, but does nothing.
    bool interactable = true;

    // Every press ends in either onUp or onCancel. A press is cancelled when it turns into a drag of a scroll view
    // around the control, or when the control is hidden. onClick follows onUp if the pointer is still on the control.
    std::function<void()> onDown;
    std::function<void()> onUp;
    std::function<void()> onCancel;
    std::function<void()> onClick;

    bool IsPressed() const { return pressed_; }

    // For the pointer router.
    void Press();
    void Release(bool inside);
    void Cancel();

protected:
    void OnHide() override { Cancel(); }

private:
    bool pressed_ = false;
};

// A control that sinks while it is pressed and dims while it is not interactable.
class Button : public Control {
public:
    Button(std::string operation, std::function<void()> action) : Control(std::move(operation)) {
        onClick = std::move(action);
    }

    void Adjust(Placement& placement) const override;
};

// An invisible button: its look is whatever is put inside it.
Button& AddButton(GameObject& parent, const Box& box, std::string operation, std::function<void()> action);

// Makes the object swallow taps.
inline void BlockTaps(GameObject& object) {
    object.Add<Control>();
}

}  // namespace ui

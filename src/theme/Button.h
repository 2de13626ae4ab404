#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Control.h"
#include "platform/ui/Forward.h"

namespace theme {

// Gold is the one thing that a screen is for; Green agrees, Red destroys, Blue is any other action, Slate steps back.
enum class Tone { Gold, Blue, Green, Red, Slate };

// The game's push button: a bevelled face with a label, an icon, or both. Make it at least 120 high where there is
// room.
class Button : public ui::Button {
public:
    using ui::Button::Button;

    Button& SetTone(Tone tone);
    Button& SetLabel(std::string_view text);
    // Left of the label, or in the middle when there is none.
    Button& SetIcon(Sprite icon);
    // For one of several choices.
    Button& SetChosen(bool chosen) { return SetTone(chosen ? Tone::Gold : Tone::Slate); }

    ui::Text& Label() const { return *label_; }

    // How wide the button must be to show `label` at its full type size: on one line, or on about two where it can
    // break between words.
    struct Width {
        float oneLine;
        float twoLines;
    };
    Width Needs(std::string_view label) const;
    Width Needs() const;

private:
    friend Button& AddButton(GameObject&, const Box&, std::string_view, std::string, std::function<void()>, Tone);

    void Arrange();

    ui::Panel* face_ = nullptr;
    ui::Text* label_ = nullptr;
    ui::Image* icon_ = nullptr;
};

// `operation` names the control after what it does: "SettingWindow.LangageButton:2".
Button& AddButton(GameObject& parent, const Box& box, std::string_view label, std::string operation,
                  std::function<void()> action, Tone tone = Tone::Blue);
Button& AddIconButton(GameObject& parent, const Box& box, Sprite icon, std::string operation,
                      std::function<void()> action, Tone tone = Tone::Slate);

// A picture with a caption across its foot, as in the home menu.
ui::Button& AddMenuButton(GameObject& parent, const Box& box, Sprite icon, std::string_view caption,
                          std::string operation, std::function<void()> action);

}  // namespace theme

#pragma once

#include "platform/scene/Behaviour.h"

namespace ui {

class Panel;

// A window onto content that is taller than it. It follows a drag, glides on, springs back at the ends, and obeys the
// mouse wheel. Put things into Content(), anchored to its top.
class ScrollView : public Behaviour {
public:
    GameObject& Content() const { return *content_; }
    void SetContentHeight(float height);

    // How far the content has moved up, in design pixels: from 0 to MaxPosition.
    float Position() const { return position_; }
    float MaxPosition() const;
    void SetPosition(float position);

    // For the pointer router.
    void Stop() { speed_ = 0; }
    void Drag(float distance);
    void LetGo() { held_ = false; }
    void Nudge(float distance);

    void OnUpdate() override;

protected:
    void OnHide() override;
    // The position or the content's height has changed.
    virtual void Moved() {}
    // Gives the object its clipping, content and thumb.
    void Furnish();

private:
    friend ScrollView& AddScrollView(GameObject& parent, const Box& box);

    void Place();

    GameObject* content_ = nullptr;
    Panel* thumb_ = nullptr;
    float contentHeight_ = 0;
    float position_ = 0;
    float speed_ = 0;
    float draggedThisFrame_ = 0;
    bool held_ = false;
};

ScrollView& AddScrollView(GameObject& parent, const Box& box);

}  // namespace ui

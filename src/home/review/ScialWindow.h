#pragma once

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

// A small panel that asks the player for a review, with the way to the game's page in the store.
class ScialWindow : public Behaviour {
public:
    static ScialWindow& Build(GameObject& canvas);

    void ShowReviewWindow();
    void ReviewWebJump();
    void CloseReviewButton();

private:
    friend class ScialWindowLayout;

    void Off();

    ui::Text* label = nullptr;
    bool lockWasHeld_ = false;
};

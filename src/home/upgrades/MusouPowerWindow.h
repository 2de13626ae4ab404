#pragma once

#include <functional>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

namespace ui {
class RecyclingList;
}

// For the developer: every permanent upgrade with its level and what it gives, and the power seals in hand.
class MusouPowerWindow : public Behaviour {
public:
    static MusouPowerWindow& Build(GameObject& canvas, std::function<void()> close);

    void OpenWindow();
    void CloseWindow();

private:
    friend class MusouPowerWindowLayout;

    ui::Text* pointText_ = nullptr;
    ui::RecyclingList* list_ = nullptr;
};

#pragma once

#include "home/dialog/Alert.h"
#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

// The toast: one short message at a time, with its own sound and colour, gone again after a moment.
class ArarrtControoler : public Behaviour {
public:
    static ArarrtControoler& Build();

    // The number or unit that the next alert names.
    int arrartParam = 0;

    void ShowArrart(Alert type);
    void ShowArrart(Alert type, int param);

private:
    void HideArrart();

    GameObject* arrartWindow = nullptr;
    ui::Panel* flame = nullptr;
    ui::Text* text_ = nullptr;
    Handle<Tween> tween_;
};

#pragma once

#include <functional>

#include "platform/scene/Behaviour.h"

namespace ui {
class RecyclingList;
}

// The list of gift missions: a main window of the home screen, and a second copy in a tab of the tavern.
class MissiontWindowControoler : public Behaviour {
public:
    // With a frame and a close button.
    static MissiontWindowControoler& Build(GameObject& canvas, std::function<void()> close);
    // The bare list, to fill a place in another window.
    static MissiontWindowControoler& BuildInto(GameObject& place);

    // Shows the list up to date, where it was last scrolled to.
    void OpenWindow();
    void CloseWindow();

    // After a claim.
    void Claimed();

private:
    friend class MissionListLayout;

    ui::RecyclingList* m_scroller = nullptr;
    float scroolPos = 0;
};

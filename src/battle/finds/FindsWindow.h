#pragma once

#include <functional>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

// The run's finds, in the order found, each in the cell of the item lists: what was kept, what was dismantled on the
// spot, and the stones.
class FindsWindow : public Behaviour {
public:
    static FindsWindow& Build(GameObject& canvas, std::function<void()> closed);

    // Lists the bag as it is now.
    void OpenWindow();
    void CloseWindow();

private:
    friend class FindsWindowLayout;

    std::function<void()> closed_;
    ui::RecyclingList* list_ = nullptr;
    ui::Text* empty_ = nullptr;
};

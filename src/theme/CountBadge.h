#pragma once

#include "platform/scene/GameObject.h"

namespace theme {

// A red disc on a button's corner that says how many things wait behind it.
class CountBadge : public Component {
public:
    // Hidden at 0.
    void Show(int count);
};

CountBadge& AddCountBadge(GameObject& button);

}  // namespace theme

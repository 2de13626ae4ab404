#pragma once

#include <vector>

#include "theme/Button.h"

namespace theme {

// A row of choices of which one is lit. Choosing is the owner's business: it calls Select.
class Tabs : public Component {
public:
    struct Tab {
        std::string label;
        Sprite icon;
    };

    void Select(int index);
    Button& At(int index) const { return *buttons_.at(index); }

private:
    friend Tabs& AddTabs(GameObject&, const Box&, const std::vector<Tab>&, const std::string&,
                         const std::function<void(int)>&);

    std::vector<Button*> buttons_;
};

// The controls are named `operation`:0, `operation`:1 and so on. Each tab is as wide as its label needs.
Tabs& AddTabs(GameObject& parent, const Box& box, const std::vector<Tabs::Tab>& tabs, const std::string& operation,
              const std::function<void(int)>& choose);

}  // namespace theme

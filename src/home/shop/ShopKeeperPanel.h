#pragma once

#include "platform/scene/Component.h"
#include "theme/Forward.h"

class HomeControoler;

// The shop-keeper at her counter, who offers recruiting or power seals and waits for a yes or a no. What she offers
// and what the answer does are the home screen's; this is only how she looks.
class ShopKeeperPanel : public Component {
public:
    static ShopKeeperPanel& Build(GameObject& canvas, HomeControoler& home);

    void Say(std::string_view line);
    void ShowAnswers(bool shown);

private:
    friend class ShopKeeperPanelLayout;

    ui::Text* shopText = nullptr;
    Tween* shopTextTW = nullptr;
    GameObject* yesNoButtonObj = nullptr;
};

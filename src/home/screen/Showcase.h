#pragma once

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

// The party member who stands in the town and greets the player.
class Showcase : public Behaviour {
public:
    // The picture goes on the stage; the balloon and the step buttons go with the menu, which windows hide.
    static Showcase& Build(GameObject& stage, GameObject& menu);

    // Shows a member at random.
    void ShowUnit();
    void ShowUnitText();
    void NextUnitButton() { Step(1); }
    void BackUnitButton() { Step(-1); }

private:
    void Step(int direction);
    void ShowSlot(int slot);

    ui::Image* unitSprite_ = nullptr;
    GameObject* unitTextWindow_ = nullptr;
    ui::Text* unitText_ = nullptr;
    ui::Text* charaNameText_ = nullptr;
    Tween* entrance_ = nullptr;
    int slot_ = 0;
    int tmpShowPartyID_ = 0;
};

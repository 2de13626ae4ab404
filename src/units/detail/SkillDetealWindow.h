#pragma once

#include "platform/scene/Box.h"
#include "platform/scene/Component.h"
#include "theme/Forward.h"

// One level of a skill in the skill detail: what it does, its charge, and the level that unlocks it.
class SkillDetealWindow : public Component {
public:
    static SkillDetealWindow& Build(GameObject& parent, const Box& box, int posID);

    // `passiveFlg`: a leader skill. `ID` is the skill's first row; `skillLevel` the level the unit has reached.
    void ShowPlate(bool passiveFlg, int ID, int skillLevel, int unitID);

private:
    int posID = 0;
    ui::Text* description_ = nullptr;
    ui::Text* charge_ = nullptr;
    ui::Text* unlockLevelText = nullptr;
    GameObject* graySeet = nullptr;
    theme::Stars* starObj = nullptr;
};

#pragma once

#include "platform/scene/Box.h"
#include "platform/scene/Component.h"
#include "theme/Forward.h"

// One milestone of a unit's ability group: what it gives, and the level that opens it.
class AbirtyPlate : public Component {
public:
    static AbirtyPlate& Build(GameObject& parent, const Box& box);

    void ShowPlate(int id, bool getFlg, int unitID, int needLevel);

    // The words for a milestone's entry.
    static std::string Describe(int id, int unitID, int needLevel);

private:
    ui::Panel* plate_ = nullptr;
    ui::Text* abirtyText = nullptr;
    ui::Text* needLevelText = nullptr;
    GameObject* checkMark = nullptr;
};

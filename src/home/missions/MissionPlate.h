#pragma once

#include "platform/scene/Component.h"
#include "theme/Forward.h"

class MissiontWindowControoler;

// One mission in the list: what it asks, how far the player has come, and its reward, to be claimed with a tap once
// the target is reached.
class MissionPlate : public Component {
public:
    static MissionPlate& Build(GameObject& cell, MissiontWindowControoler& window);

    void ShowPlate(int id);
    void GetGiftButton();

private:
    friend class MissionPlateLayout;

    std::string missionTextBuild(int clearNum);

    int ID = 0;
    MissiontWindowControoler* window_ = nullptr;
    ui::Text* missionText = nullptr;
    ui::Text* missionProgrresText = nullptr;
    ui::Slider* progressBar_ = nullptr;
    theme::Button* button = nullptr;
    ui::Image* icon = nullptr;
    GameObject* completeMark_ = nullptr;
};

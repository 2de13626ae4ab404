#pragma once

#include <array>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

// The tavern, where units are recruited.
class GatyaControoler : public Behaviour {
public:
    enum Tab : int { kGemTab, kSelectTab, kMissionTab, kShopTab, kTabCount };

    static GatyaControoler& Build(GameObject& canvas);

    // Shows the tavern on a tab, and brings everything in it up to date.
    void OpenWindow(int tabType);

    // The keeper's line, and her face: kDelighted, or kNone for her usual one.
    static constexpr int kDelighted = 0;
    void ShowFace(int num);
    Handle<ui::Text> shopText;

    // The keeper and her balloon, who step aside while the guide speaks.
    std::array<Handle<GameObject>, 2> hideObj;
    // The place for the list of missions: about 1100 wide and 1000 high.
    Handle<GameObject> missionPlate;
    // The slot of select recruitment that the unit list is choosing for.
    int premiamPos = 0;
};

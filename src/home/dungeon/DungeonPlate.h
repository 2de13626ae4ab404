#pragma once

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

class DungeonControoler;

// One row of the dungeon list: a floor of the tower, one of the day's challenge dungeons or a rank of the arena.
// The list reuses rows, so ShowPlate sets everything anew. A tap on the plate starts the run it shows.
class DungeonPlate : public Component {
public:
    enum class Kind { Tower, Challenge, Arena };

    // The templates of the three lists.
    static DungeonPlate& BuildTower(GameObject& cell, DungeonControoler& window);
    static DungeonPlate& BuildChallenge(GameObject& cell, DungeonControoler& window);
    static DungeonPlate& BuildArena(GameObject& cell, DungeonControoler& window);

    // `num` is the floor, the challenge slot or the arena rank, from 0.
    void ShowPlate(int num);
    void GameStartButton();

    int Index() const { return index; }

private:
    friend class DungeonPlateLayout;

    void ShowTower();
    void ShowChallenge();
    void ShowArena();

    void StartTower();
    void StartChallenge();
    void StartArena();

    Kind kind = Kind::Tower;
    int index = 0;
    DungeonControoler* window_ = nullptr;

    ui::Button* button_ = nullptr;
    ui::Image* banner_ = nullptr;
    ui::Panel* rim_ = nullptr;
    ui::Text* text = nullptr;
    ui::Text* detail_ = nullptr;
    ui::Text* nanidoText = nullptr;
    ui::Text* reward_ = nullptr;
    ui::Image* picture_ = nullptr;
    GameObject* clearMark = nullptr;
    GameObject* nextMark_ = nullptr;
    GameObject* lockSeet_ = nullptr;
    GameObject* tyutorealHand = nullptr;
};

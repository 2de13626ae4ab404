#pragma once

#include <cstdint>

#include "platform/scene/Box.h"
#include "platform/scene/Component.h"
#include "theme/Forward.h"

// One row of the damage ranking: the unit, its level, name and damage, and a bar against the best unit's damage.
class RankingPlate : public Component {
public:
    static RankingPlate& Build(GameObject& parent, const Box& box, int place);

    void ShowPlate(int id, int64_t num, int64_t maxNum);

private:
    theme::Tile* icon_ = nullptr;
    theme::Stars* stars_ = nullptr;
    ui::Text* level_ = nullptr;
    ui::Text* name_ = nullptr;
    ui::Text* damage_ = nullptr;
    ui::Slider* timeBar = nullptr;
};

#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Forward.h"

class GameObject;

// The enemy's element, on a disc beside its HP bar.
class EnemyPlate : public Component {
public:
    static EnemyPlate& Build(GameObject& enemyRegion);

    // Shown while an enemy stands in the room.
    void Show(int enemyID);
    void Hide();

private:
    ui::Image* mark_ = nullptr;
};

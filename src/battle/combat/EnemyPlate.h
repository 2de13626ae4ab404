#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Forward.h"

class GameObject;

// What the HUD says of the enemy beside its HP bar: its element, and its skill, which a long press explains.
class EnemyPlate : public Component {
public:
    static EnemyPlate& Build(GameObject& enemyRegion);

    void Show(int enemyID);

    // The long press on the skill: only while the room is being fought. Any release closes the explanation.
    static void Button();
    static void OffSkillWindow();

private:
    ui::Image* mark_ = nullptr;
    ui::Image* skill_ = nullptr;
    GameObject* skillButton_ = nullptr;
};

#pragma once

#include "platform/scene/Behaviour.h"

struct Box;

// Holding a finger on it explains the enemy's skill; lifting the finger closes the explanation. A tap does nothing.
class EnemySkillButton : public Behaviour {
public:
    static EnemySkillButton& Build(GameObject& parent, const Box& box);

    // Only while the fight is on.
    void Button();
    void OffSkillWindow();
};

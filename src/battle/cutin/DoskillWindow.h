#pragma once

#include <array>

#include "platform/scene/Behaviour.h"
#include "platform/ui/Forward.h"

// The picture that stops the battle when a skill is used: the caster, large, with the skill's name and a line, the
// unit's own for a party skill and the skill's description for the enemy's. It plays in real time; at its end the
// skill engine applies the skill.
class DoskillWindow : public Behaviour {
public:
    // One for the party and one for the enemy.
    static DoskillWindow& Build(GameObject& canvas, bool forParty);

    // `spriteID` is the unit of a party skill, or the enemy's picture.
    void ShowSkillWindow(int skillID, bool playerFlg, int spriteID);
    void Hide();
    bool IsShowing() const;
    // The length of the whole cut-in.
    static constexpr float kSeconds = 1.7f;

private:
    friend class DoskillWindowLayout;

    void Place(int spriteID, bool playerFlg);
    void Animate();

    GameObject* band_ = nullptr;
    GameObject* picture_ = nullptr;
    ui::Image* image_ = nullptr;
    GameObject* words_ = nullptr;
    std::array<ui::Text*, 2> text_{};
    Vec3 pictureHome_{0};
};

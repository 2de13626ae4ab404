#pragma once

#include <array>
#include <string>

#include "platform/scene/GameObject.h"
#include "theme/Forward.h"

// A unit as a recruit is introduced: name, rarity and element, its stats, and what its two skills do.
// It takes about 800 design pixels of height.
class UnitProfile : public Component {
public:
    static UnitProfile& Build(GameObject& parent, const Box& box);

    void Show(int unit);
    // A unit rarity's name in its colour, for dark panels.
    static std::string RarityName(int rarity);
    static constexpr int kRarities = 3;

private:
    static constexpr int kSkills = 2;  // the leader skill, the battle skill

    ui::Image* element_ = nullptr;
    ui::Text* name_ = nullptr;
    ui::Text* rarity_ = nullptr;
    std::array<ui::Text*, 3> stats_{};  // ATK, DEF, HP
    std::array<ui::Text*, kSkills> skillName_{};
    std::array<ui::Text*, kSkills> skillText_{};
    ui::Text* charge_ = nullptr;
};

#pragma once

#include "platform/scene/GameObject.h"
#include "theme/Forward.h"
#include "units/recruit/TavernRules.h"

// A recruited unit on a small card: its portrait in its rarity's frame, its stars, and what it gave.
class SkipGetEffIcon : public Component {
public:
    static SkipGetEffIcon& Build(GameObject& parent, const Box& box);

    // A result of a draw: NEW, the level cap it raised, or the tickets it gave.
    void ShowIcon(const Tavern::Result& result);
    // A unit that the tavern has just begun to offer.
    void ShowUnlocked(int id);
    // A chosen unit of select recruitment, with the level the player has it at.
    void ShowPremiamIcon(int id);

private:
    void ShowUnit(int id);

    theme::Tile* icon = nullptr;
    theme::Stars* starObj = nullptr;
    ui::Text* newMark_ = nullptr;
    ui::Text* cap_ = nullptr;
    ui::Text* tickets_ = nullptr;
    ui::Text* level_ = nullptr;
};

#pragma once

#include <array>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

// The deck in use at a glance: its cost against the limit, its five members and the choice of deck.
class PartyWindow : public Behaviour {
public:
    // `close` and `edit` are the home screen's: back to the town, and on to the unit list.
    static PartyWindow& Build(GameObject& canvas, std::function<void()> close, std::function<void()> edit);

    void OpenWindow();
    void ShowDeckButton();
    // Makes another deck the one in use.
    void DeckChange(int deckNum);

private:
    friend class PartyWindowLayout;

    struct Plate {
        theme::Tile* tile;
        ui::Text* name;
        ui::Text* level;
    };

    void ShowPlates();

    ui::Text* costText = nullptr;
    ui::Text* powerText_ = nullptr;
    std::array<Plate, 5> partyPlateObj{};
    std::vector<theme::Button*> deckButton;
};

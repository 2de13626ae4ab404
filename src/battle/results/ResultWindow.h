#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

class BattleStastuWindow;
class FindsWindow;
class GameControoler;

// The end of a run: the clear, the defeat, and between two arena rounds the way to the next. Each says what the run
// came to and offers its ways on; the finds and the damage ranking open over it and give way back to it.
class ResultWindow : public Behaviour {
public:
    static ResultWindow& Build(GameObject& canvas, GameControoler& controller);

    // The exits that the mode offers: the next floor and a retry of the tower; another round of the arena or
    // another visit to the treasury; none but home after a challenge.
    void ConfigureForMode();
    // After the arena's last round there is no other.
    void HideAgain();

    void ShowClear();
    void ShowDefeat();
    void ShowNextRound();
    void HideAll();
    // The window that was shown steps aside for the finds or the ranking, and comes back.
    void ShowPending(bool shown);

    void ShowFinds();
    void ShowRanking();

    // What still falls into the catcher after the end is the run's too: the summary keeps up with it.
    void OnUpdate() override;

private:
    friend class ResultWindowLayout;

    enum Kind : int { Clear, Defeat, NextRound, KindCount };
    // The exits of the four result buttons: the next floor and another visit on the clear; a retry of the round or of
    // the visit, and of the tower's floor, on the defeat.
    enum ExitButton : int { NextFloor, Again, RetryRound, RetryFloor, ExitButtonCount };

    void Show(Kind kind);
    void Fill(Kind kind);

    std::array<GameObject*, KindCount> windows_{};
    // Behind the banner, so that the stars never cross the figures below it.
    std::array<GameObject*, KindCount> sparkFrom_{};
    std::array<ui::Text*, KindCount> summary_{};
    // The first finds, at a glance.
    static constexpr int kPreviewTiles = 5;
    // A preview tile `fromMiddle` places left (negative) or right of the row's middle.
    static Box PreviewTileBox(float fromMiddle) { return Box::Center(180 * fromMiddle, 0, 160, 160); }
    std::array<std::array<theme::Tile*, kPreviewTiles>, KindCount> preview_{};
    std::array<GameObject*, ExitButtonCount> nextFloorButton{};
    // The way home, beside the way on; alone, it takes the whole row.
    std::array<GameObject*, KindCount> homeButton_{};
    static Box ExitBox(int column, int columns) { return Box::Column(column, columns, 30); }
    void PlaceHomeButton(Kind kind);
    int shown_ = -1;
    FindsWindow* finds_ = nullptr;
    BattleStastuWindow* ranking_ = nullptr;
    int64_t goldAtStart_ = 0;
    // The gold and the number of finds that the summary last showed.
    int64_t goldShown_ = 0;
    std::size_t findsShown_ = 0;
};

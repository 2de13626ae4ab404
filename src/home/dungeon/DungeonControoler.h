#pragma once

#include <array>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

class HomeControoler;

namespace ui {
class RecyclingList;
}

// Where to fight: the tower's floors, the day's three challenge dungeons and the arena's ranks, a tab each. A plate
// sets the run in GlobalParam and the dialog's fade takes the player to the battle; the arena asks for its three
// parties first.
class DungeonControoler : public Behaviour {
public:
    enum Tab : int { kTower, kArena, kChallenge, kTabs };

    static DungeonControoler& Build(GameObject& canvas, HomeControoler& home);

    // Shows the window on a tab, with the totals of the party in use computed anew.
    void OpenDungeonWindow(int type);
    int CurrentTab() const { return tmpType; }

    // The tabs. The challenge dungeons and the arena open only when their time has come.
    void OpenNoramalDungeon();
    void CharenjiDngeonButton();
    void CharenjiDngeonButton2();

    // The start button of the arena's party list: every one of the three parties must keep to its cost.
    void StartTougijyou();
    // The arena tab's extra button, for those who have beaten every rank.
    void ArenaChangeButton();

    // Plates in the current tab: every cleared floor and the next, three challenge dungeons, every rank.
    int GetMaxDungeonNum() const;

    HomeControoler& Home() const { return *home_; }

private:
    friend class DungeonControolerLayout;

    void ShowTab(int type);
    void JumpToNextRank();

    HomeControoler* home_ = nullptr;
    std::array<theme::Button*, kTabs> tabButton{};
    std::array<ui::RecyclingList*, kTabs> m_scroller{};
    GameObject* darkDungeonButton = nullptr;
    ui::Text* hint_ = nullptr;
    ui::Text* cost_ = nullptr;  // of the party that the tower and the trials take
    ui::Image* backdrop_ = nullptr;
    // Lies over the next arena rank's plate, in the list's content, and holds the guide's hand that points at it.
    GameObject* nextRank_ = nullptr;
    int tmpType = kTower;
};

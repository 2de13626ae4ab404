#pragma once

#include <array>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

class UnitIcon;

namespace ui {
class RecyclingList;
}

// The list of units. There are two: the normal one and the arena's. Which decks an action edits is decided by
// GlobalParam::togijyouFlg at the moment of the action, not by the instance.
//
// The list is opened in a mode, and every action ends by opening it again in the same mode, which redraws every cell
// from the save.
class UnitListWindow : public Behaviour {
public:
    enum Mode : int { kParty = 0, kBrowse = 1, kSkillLink = 4, kSelectRecruit = 6 };
    // The attribute tabs: tab n lists the units of attribute n - 1; attribute 3 has nobody, so it has no tab.
    static constexpr std::array kTabs = {0, 1, 2, 3, 5};

    // `arena` builds the list that edits the three arena decks.
    static UnitListWindow& Build(GameObject& canvas, bool arena);

    // 0 shows every unit, the others one element each.
    int tabNum = 0;
    int type = kParty;

    void OpenWindow(int mode);
    void ReOpenWindow() { OpenWindow(type); }
    void CloseWindow(bool seFlg = true);

    void ChageTab(int num);
    void SrotButton();
    void DeckChange(int deckNum);
    void LeaderChangeButton();
    void ModeChangeButton();

    // Adds a free unit (pos -1), hands the lead on (pos 0) or removes a member (1 to 4).
    void DoChangeButton(int checkUnitId, int nowPartyPos);
    // The lowest free slot of the deck being edited, or -1.
    static int GetPartyPos();
    // Shows the party's cost with the unit added, and remembers whether that is over the limit.
    void CheckCost(int nowPartyUnitId, int checkUnitId);

    // Raises the deck level for gold.
    void DoLevelUp();

    // Ask first; the dialog's Yes calls the Do forms.
    void AllEquipeParge();
    void AutoEquipe();
    void DoEpuipeParge();
    void DoAutoEquipe();
    void AllAcceSallyPage();
    static void EquipePageOnlyUnit(int unitID);
    // Gives the unit the strongest unworn weapon of its kind and armour, where they beat what it wears.
    static void RecomendEquipe(int unitID);

    // A press on the cell of list entry dataIndex.
    void CellButton(int dataIndex, bool longTapFlg);

    bool costOrverFlg = false;
    bool LeaderChangeFlg = false;

private:
    friend class UnitListWindowLayout;

    bool IsArenaList() const { return arena_; }
    bool EditsThisList() const;
    // The list of the current flag, for what a cell of the other one started.
    UnitListWindow& CurrentList();
    void DoSort();
    void ShowTabs();
    void ShowDeckButton();
    void ShowHeader();
    void PlaceList();
    void PartyTap(int unit, int equipeFlg);
    void SkillLinkTap(int unit);
    void SelectRecruitTap(int unit, bool longTapFlg);
    void OpenDetail(int unit);
    void SetDeckSlot(int slot, int unit);
    void DeckChanged();
    void StartLevelUpEff();
    void HideEff();

    bool arena_ = false;
    int tmpBeforType = kParty;
    // The order in which the cells show the list: members of the deck first.
    std::vector<int> order_;

    ui::RecyclingList* list_ = nullptr;
    ui::Text* ribbon_ = nullptr;
    ui::Text* title_ = nullptr;
    ui::Text* emptyText_ = nullptr;
    ui::Text* costText_ = nullptr;
    ui::Text* sortText_ = nullptr;
    theme::Button* deckLevelButton_ = nullptr;
    GameObject* deckRow_ = nullptr;
    GameObject* costWindow_ = nullptr;
    GameObject* statsPanel_ = nullptr;
    GameObject* buttonRow_ = nullptr;
    GameObject* levelUpEff_ = nullptr;
    GameObject* tabsBox_ = nullptr;
    GameObject* listWell_ = nullptr;
    std::array<ui::Text*, 3> statsText_{};
    std::vector<theme::Button*> deckButtons_;
    theme::Button* leaderButton_ = nullptr;
    theme::Button* modeButton_ = nullptr;
    theme::Tabs* tabs_ = nullptr;
};

#pragma once

#include <array>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

class AbirtyPlate;
class OrbEuipeWidow;
class SkillDetealWindow;
class SpecialWindow;

// One unit in full: picture, level and cap, cost and stats, what it wears, its two skills and the twenty milestones
// of its ability group. Here the player levels it for gold, resets its level for a refund, and opens the lists that
// equip it. Every action ends by filling the window again from the save.
class WeaponLevelUpWindow : public Behaviour {
public:
    // View-only shows a unit that may not be owned: nothing on it changes anything.
    enum Mode : int { kNormal = 0, kViewOnly = 6 };

    static WeaponLevelUpWindow& Build(GameObject& canvas);

    int unitID = 0;
    int tmpType = kNormal;

    void ShowUnitWindow(int unit, int mode = kNormal);
    void ReOpen() { ShowUnitWindow(unitID, tmpType); }
    // Back to the unit list it came from.
    void CloseWindow();

    void DoLevelUp();
    void LevelReset();
    void DoLevelReset();
    // Applies milestone i, or takes it back.
    void CheckOpenAbirty(int i, bool levelRisetFlg);

    void MaterialChangeButton(int num);
    void OpenOrbEquipeWindowButton(int pos);
    void AutoEquipeButton();
    void PageButton();
    void OpenSkillLinkWindow();
    // The overview of what the unit wears in its accessory slots.
    void OpenOrbOverview();
    void OpenSpecialWindow();
    void CloseSpecialWindow();
    // 1: the battle skill, 0: the leader skill.
    void OpenSkillwindow(int ultSkillFlg);
    void CloseSkillwindow();

private:
    friend class WeaponLevelUpWindowLayout;

    void ShowPicture();
    // Spreads the foot's shown buttons over its width.
    void ArrangeFoot();
    void ShowOrbs();
    void ShowItems();
    void ShowStats();
    void ShowAbirty();
    void StartLevelUpEff();
    void ShowNewSkillGetEff();

    struct Stat {
        ui::Text* value;
    };

    Handle<SpecialWindow> specialWindow;
    Handle<OrbEuipeWidow> orbEquipeWindow;
    // The unit's picture and its echo, placed by the window's placement table.
    std::array<ui::Image*, 2> icon{};
    ui::Panel* backdrop_ = nullptr;
    ui::Image* zokuseiImage = nullptr;
    ui::Image* weaponIcon = nullptr;
    theme::Stars* stars_ = nullptr;
    ui::Text* nameText_ = nullptr;
    ui::Text* levelText_ = nullptr;
    ui::Text* costText_ = nullptr;
    std::array<ui::Text*, 3> statText_{};
    ui::Text* needGoldText = nullptr;
    theme::Button* levelUpButton = nullptr;
    std::array<theme::Tile*, 2> itemTile_{};
    std::array<theme::Tile*, 3> orbTile_{};
    std::array<GameObject*, 3> unlockMark{};
    GameObject* orbObj = nullptr;
    std::array<theme::Tile*, 2> skillIcon_Top{};
    std::array<ui::Text*, 2> skillLevelText{};
    std::array<ui::Text*, 2> skillNameText_{};
    std::vector<GameObject*> hideObj;
    // The row at the foot: the skill link, the accessories overview and, for testing, the special powers.
    std::vector<theme::Button*> footButtons_;
    theme::Button* skillLinkButton = nullptr;
    theme::Button* orbOverviewButton_ = nullptr;
    GameObject* viewOnlyNote_ = nullptr;
    ui::Text* viewOnlyText_ = nullptr;
    std::array<AbirtyPlate*, 20> abirtyPlates{};
    GameObject* levelUpObj = nullptr;
    GameObject* getNewSkillEff = nullptr;

    // The skill detail on top of the window.
    GameObject* skillWindow = nullptr;
    theme::Tile* skillIcon = nullptr;
    ui::Text* skillName = nullptr;
    ui::Text* skillKindText = nullptr;
    std::array<SkillDetealWindow*, 3> skillDetealWindows{};

    int materialCount = 1;
    int skillLevel = 0;
    int passiveLevel = 0;
    bool specialUnrockFlg = false;
    bool onFlg = false;
};

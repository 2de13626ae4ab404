#pragma once

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

class UnitListWindow;

enum class Question {
    GemBonus = 2,
    GiveUp = 4,
    DismantleItems = 9,  // of the list's tab
    ChangeUpgradePoints = 12,
    ResetUpgrades = 13,
    RemoveAllEquipment = 14,
    AutoEquip = 15,
    DismantleOrbs = 16,
    EnterTreasury = 18,
    ResetLevel = 19,  // of a unit
};

// The one yes/no dialog. It words each question itself and carries out the answer. It also owns the fade that leads
// from the home screen into a run.
class YesNoButtonControoler : public Behaviour {
public:
    static YesNoButtonControoler& Build();

    void ShowYesNoWindow(Question type, int param1 = -1);
    void CloseYesNoWindow() { SetActive(false); }

    // Yes, No, and the extra answer to RemoveAllEquipment.
    void Button1();
    void Button2();
    void AllAccesaryPageButton();

    // Leaves for the battle, or for home, in two seconds. From now on nothing can be tapped, and further calls do
    // nothing.
    void ChangeSean(bool homeFlg);

    Handle<theme::FadeSheet> moveBackSeet;

private:
    std::string Wording() const;

    UnitListWindow& UnitList();
    void DismantleItems();
    void DismantleOrbs();
    void FinishDismantling();
    void GiveUp();
    void EnterTreasury();
    void GoToFloor();
    void MoveHome();

    ui::Text* text = nullptr;
    GameObject* acsesarryPageButton = nullptr;
    Question type = Question::GiveUp;
    int param1 = -1;
    bool leaving_ = false;
};

#pragma once

#include <array>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "state/GlobalParam.h"
#include "theme/Forward.h"

// The guide's one-time talks: a dialog in which she speaks a talk's pages one at a time, with her face changing as
// she goes, and the hands with which she points at what to tap next. Each scene has one. A talk opens only through
// CallShowText, and one that is asked for while another is open is dropped: its trigger asks again later.
//
// While a talk is open the dialog takes every tap. A talk of the battle holds it: the step stands at TYUTOREAL and
// time stands still until the talk ends, and any other hold on time (a skill's cut-in) is kept as it was.
// Closing a talk marks it as seen, and then does what follows from it: a gift, a hand, the window it has explained.
class TyutorealControoler : public Behaviour {
public:
    // The windows in which a talk is written: the guide's own, and the blacksmith's, who speaks at his forge.
    enum WindowType : int { kGuideWindow = 0, kSmithWindow = 2, kWindowTypes = 3 };

    static TyutorealControoler& Build();

    void CallShowText(int num);
    void CloseTyutorealList();
    bool IsOpen() const { return tyutorealFlg; }
    int NowID() const { return nowID; }

    // The dialog's buttons.
    void NextButton();
    void BackButton();
    void OKButton();

    // Whoever owns the control that a hand points at puts the hand there; a scene may lack some of them.
    std::array<Handle<GameObject>, 6> tyutorealHand;
    void ShowHand(int hand, bool shown = true);
    bool IsHandShown(int hand) const;

    CreationOrder Order() const override { return CreationOrder::Service; }

private:
    friend class TyutorealLayout;

    bool InstanceText();
    void ShowText(int num);
    void ShowFace(int face);
    void FollowUp();
    void Off();
    void PlayClick() const;

    std::array<ui::Text*, kWindowTypes> TextLabel{};
    std::array<GameObject*, kWindowTypes> textWindow{};
    std::vector<GameObject*> face;
    GameObject* figure_ = nullptr;
    std::vector<Tween*> unitTW;  // the guide steps in whenever she speaks
    GameObject* hideObj = nullptr;
    ui::Text* TYutorealUnitNameText = nullptr;
    ui::Text* titletText = nullptr;
    GameObject* titleRibbon_ = nullptr;
    GameObject* nextButton = nullptr;
    GameObject* closeButton = nullptr;
    GameObject* BackButtonObj = nullptr;

    bool muted_ = false;
    STEP tmpStep = STEP::TITLE;
    bool tyutorealFlg = false;
    int windowType = kGuideWindow;
    int nowID = 0;
    int nowTextNum = 0;
};

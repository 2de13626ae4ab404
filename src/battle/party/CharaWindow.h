#pragma once

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

class FighterMarks;

// One unit's panel in battle: its face and the charge of its skill. A tap uses a ready skill, a long press explains
// it. The panel also uses the skill by itself when auto skill is on, and lets linked units follow.
class CharaWindow : public Behaviour {
public:
    static CharaWindow& Build(GameObject& parent, const Box& box, int partyID);

    explicit CharaWindow(int partyID) : partyID_(partyID) {}

    void ShowWindow(int unitID);
    // Redraws the charge and the ready mark.
    void SetSkillCount();
    // The panel jumps when its unit acts, and shakes when a status falls on it.
    void StartAnimation();
    void Shake();
    FighterMarks& Marks() const { return *marks_; }
    // The guide's hand, hidden. It comes down onto the face, so that the charge at the foot stays in view.
    GameObject& AddPointingHand();
    // The slot whose skill this one follows, or -1.
    int LinkUnitPos() const { return LinkUnitPos_; }

    void Button(bool longTapFlg);
    void OffSkillWindow();
    void SkillButton();
    void AutoSkillDo();
    void DoLinkSkill();

    void OnStart() override;

private:
    friend class CharaWindowLayout;

    void CheckSkillLink();
    void RetryLinkSkill(float seconds);
    void LeadFollowers();
    bool IsReady() const;

    int partyID_;
    int unitID_ = 0;
    int LinkUnitPos_ = -1;
    Vec3 originalPos_{0};

    GameObject* shaken_ = nullptr;
    GameObject* icon_ = nullptr;
    GameObject* skillOKMark_ = nullptr;
    GameObject* linkMark_ = nullptr;
    theme::Tile* tile_ = nullptr;
    ui::Panel* countPlate_ = nullptr;
    ui::Text* skillTurnText_ = nullptr;
    FighterMarks* marks_ = nullptr;
};

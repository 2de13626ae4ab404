#pragma once

#include <array>
#include <string>
#include <vector>

#include "home/story/StoryLines.h"
#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

// The opening story, told once to a new save: a monster is slain, then the story is typed out a line a tap, and the
// player is let into the town. The skip button ends it at any moment.
class OpningControoler : public Behaviour {
public:
    static OpningControoler& Build();

    // A tap, which the scene reports while the pointer is held: at most one line every few seconds.
    void DoClick();
    void ClickActiveFlgOn();
    void InstanceText();
    void ShowText(int num);
    void CallShowText();
    void EndOpning();
    void ChangeSean();
    void SkipButton();

    // The steps of the monster's end, in the order that the intro plays them.
    void ShowSlashEff();
    void Hit();
    void HideSlashEff();
    void DeadEnemy();
    void EndEnemyDead();

    int LineShown() const { return nowTextNum; }
    bool HasEnded() const { return endFlg; }

private:
    friend class OpningControolerLayout;

    void OnCreate() override;
    void OnUpdate() override;
    void PlayIntro();
    void ShowPicture(StoryLines::Picture picture);

    // The scene.
    ui::Control* tapArea_ = nullptr;
    ui::Text* TextLabel = nullptr;
    Handle<Tween> textTween_;
    Handle<Tween> typing_;
    GameObject* skipButton = nullptr;
    GameObject* tapHint_ = nullptr;
    theme::FadeSheet* backFeed = nullptr;
    GameObject* enemySprite = nullptr;
    GameObject* hero_ = nullptr;
    GameObject* slashEff = nullptr;
    GameObject* flash_ = nullptr;
    std::array<GameObject*, StoryLines::Pictures> pictures_{};

    // The story.
    std::vector<StoryLines::Line> tmpDatas;
    std::string tapClip_;
    int nowTextNum = 0;
    bool clickActive = false;
    bool NoClickFlg = true;
    bool DeadEnemyFlg = false;
    float cahngeAlpha = 1;
    bool endFlg = false;
};

#pragma once

#include "battle/hud/HudLayout.h"
#include "platform/scene/Behaviour.h"
#include "state/GlobalParam.h"

class BattleControls;
class ResultWindow;
class Tween;

// Leads one run, from the stage title through its rooms to the result. Anyone may request a step by writing
// GlobalParam::nextStep; the next frame enters it, and a frame without a request serves the current one.
class GameControoler : public Behaviour {
public:
    // The ways out of a result window.
    enum Exit : int { Home, NextFloor, Again };

    static GameControoler& Build(const HudLayout::Regions& hud);

    // The row of the mode's area table: the floors from 100 on go round the table again.
    static int GetAreaID();
    // A find that is dismantled on the spot pays its stones.
    static void AutoItemSell(int rearty);

    // Once a shot: now and then a bonus target is sent out.
    void CheckBunasEnemy();
    void EnemyShake(float shakePower, float shakeTime);
    // Redraws the shots left in a challenge.
    void ShowShotClock();
    void StartBossBGM();

    // The buttons of the HUD. The two automatic ones are offered once their guide has been read.
    void PoseButton();
    void GameSpeedButton();
    void CallAutoShot();
    void AutoSkillButton();
    void ShowAutoButtons();

    // Banks the finds and leaves the scene. Only the first exit counts.
    void BackHomeButton(Exit type);
    // The result gives way to the list of finds, and comes back when that closes.
    void ShowResult(bool shown);

    CreationOrder Order() const override { return CreationOrder::Controller; }
    void OnUpdate() override;
};

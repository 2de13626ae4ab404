#pragma once

#include <memory>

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
    // A find that is dismantled on the spot pays its stones: gear by the gear setting, an accessory by its own.
    static void AutoItemSell(int rearty, bool orbFlg);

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
    // The result gives way to the list of finds or the ranking, and comes back when that closes.
    void ShowResult(bool shown);

    CreationOrder Order() const override { return CreationOrder::Controller; }
    void OnUpdate() override;
    void OnSuspend() override;

    GameControoler();
    ~GameControoler() override;

private:
    // The scene's set-up and the reset of the run, or its restoration.
    void OnCreate() override;
    void SetUpMode();
    void SetGameData();
    void ShowRoomsLabel();
    void SetGiarDatas();

    // Entry actions and the service of the current step.
    void Enter(STEP step);
    void Serve(STEP step);
    void EnterGameStandby();
    void EnterBattleStanby();
    void EnterGame();
    void EnterBattleEnd();
    void EnterGameOver();
    void EnterGameClear();
    void CountClear();
    void EndDemo();
    void DoRezarection();
    void CallTutorial();
    void InstanceBunasEnemy();
    // True once the result window has been shown.
    bool WaitForResult(float seconds);

    // The run snapshot: written at each new room, read when the run is resumed, and the bag banked at its end.
    void SaveGameData();
    void LoadData();
    void SaveGetItems();
    static void ClearBagKeys();

    void SetAutoShot(bool on);
    // Every filled panel's automatic use: each waits for the fight and starts its skill once it is ready.
    void StartAutoSkills();
    Routine AutoShot();

    std::unique_ptr<BattleControls> controls_;
    ResultWindow* results_ = nullptr;
    bool WaitFlg = false;  // A result window is due.
    float waitAttTime = 0;
    float bunasEnemyCheckAddTime = 0;
    float bunasEnemyCheckTime = 2;
    bool bunasEnemyInstanceFlg = false;
    int playerAttackCount = 3;  // shots in a volley of the auto shot
    size_t banked_ = 0;         // finds of the bag already stored
    bool leaving_ = false;
    Handle<Tween> shakeTween;
    Handle<GameObject> tmpInstanceBuild;
};

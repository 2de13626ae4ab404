#pragma once

#include <array>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/ui/Forward.h"

struct MaterialDataList;

// The developer's panel, there only when the game is started with --debug. Its buttons reach any point of the game
// quickly: they grant currencies, gear and units, set progress, strip or fit equipment and wipe the save, and in a
// battle they kill the enemy, win, speed up time and fire coins on their own. Everything that they change is stored
// as the game stores it, so that a normal start loads the result.
class bugScpiot : public Behaviour {
public:
    // A toggle at the corner of the screen opens the panel of buttons over the scene.
    static bugScpiot& Build(GameObject& canvas);

    int playerAttackCount = 3;  // shots in a burst of automatic fire
    int autoBattleCount = 2;    // shots between two automatic party attacks

    void ShowDebugButton();

    // Currencies, gear and materials.
    void AddGold();
    void GoldReset();
    void AddMusouPower();
    void GetSozai();
    void GetItem();
    void GetOrb();
    void DellAllIesms();
    void QuiqClear();

    // Units and their equipment.
    void GEtNakama();
    void GetAllUnit();
    void SetUnitAbity(int unit);
    void SetBaranceUnits();
    void ChangeLevel(int num);
    void LEvelUp();
    void AllEquipeParge();
    void AutoEquipe();
    void RecomendEquipe(int unit);

    // Progress and the whole save.
    void CleaerDungeon(int num);
    void MusouReset();
    void ResetCharengeDungeonTime();
    void DetaReset();

    // The battle: the enemy, the clock and automatic fire.
    void EnemyKill();
    void Victory();
    void LimitBreak();
    void DoSlot();
    void GameSpeedUp();
    void AutoShot();
    void AutoBattle();
    void CallAutoShot();

    // Gear first by rarity, then by level.
    static bool CompareRearty(const MaterialDataList& a, const MaterialDataList& b);

    // What the labels say now.
    const std::string& LastItemText() const { return lastItemText_; }

private:
    friend class bugScpiotLayout;

    void OnStart() override;

    Routine ParkGetEff();
    Routine autoShot();
    void StartAutoFire();
    void FlipAutoFire(bool& flag);
    void ShowAutoLabels();
    void ShowItem(const std::string& line);

    int playerAddAttackCount = 0;
    int autoBattleAddCount = 0;
    bool autoShotFlg = false;
    std::string lastItemText_;

    GameObject* DebugButton = nullptr;
    std::array<ui::Text*, 2> text{};
    ui::Text* debugText = nullptr;
    ui::Text* limitBreakText = nullptr;
};

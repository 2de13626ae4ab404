#pragma once

#include <array>

#include "platform/scene/Behaviour.h"

// Shoots coins onto the shelf. Every shot is one turn of the battle.
class CoinShoter : public Behaviour {
public:
    // One to three objects from half a unit above the point, then the turn. Nothing while the enemy is dying.
    void ShotCoin(float x, float y, float z);
    // No tap shoots while anything holds the time scale away from the game's speed.
    static bool CheckShotEnable();

    // Counts every status down by a turn; a cure ends the party's at once.
    static void JyoutaiijyouKeika(bool cureFlg);

    void OnUpdate() override;

private:
    int CoinsInThisShot();
    static void InstanceCoin(Vec3 point);

    void TickTurn();
    void DropLeaderObjects();
    static void SkillTurnKeika();
    void CheckGiar(int addCount);

    // Shots counted toward the leader's drop, the leader's burst, and the firing of the gear in each slot.
    int objAddCount = 0;
    int ShotCount = 0;
    std::array<int, 4> GiarCount{};
};

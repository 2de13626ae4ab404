#pragma once

#include <array>

#include "battle/hud/HudLayout.h"
#include "platform/scene/Behaviour.h"

class Tween;
struct ItemRecord;
struct OrbRecord;

// All that the battle shows of itself. The rules never draw: they change GlobalParam, which the bars follow by
// themselves, and tell the view what has happened.
class GameView : public Behaviour {
public:
    static GameView& Build(const HudLayout::Regions& hud);

    // Handed over by the dungeon's building.
    std::array<Handle<Tween>, 2> doorTween;

    // Redraws all bars at once, for a new enemy.
    void SetHP();
    // A broken enemy's HP bar changes colour and throbs.
    void ShowEnemyBroken(bool broken);
    void ShowEnemyTurn();
    void ShowSlotCoint();

    // Every hit of the party counts into the combo, which ends after a pause or with the room.
    void ShowCombo();
    void EndCombo();

    // Explains a skill while its owner is pressed. The slot may be the enemy's, and the skill kNone.
    void ShowSkillWindow(int skillID, int partyID);
    void HideSkillWindow();

    // An EffectId at one of FieldDimensions::kEffectAnchors.
    static void InstanceEff(int effID, int posID);
    static void CameraShake();

    // The burst gauge has become full.
    void LimitBreakRedy();

    // Announces a find. `res` is its number in the bag, or -1 when there was no room for it.
    void ShowGetItem(const ItemRecord& itemData, int res);
    void ShowGetItem(const OrbRecord& itemData, int res);
    void GetSozaiWindow(int id);
};

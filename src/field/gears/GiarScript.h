#pragma once

#include <array>

#include "platform/scene/Behaviour.h"

class OscillatePosition;
class Tween;

// One of the blacksmith's gears on the field. The turn counts shots for it and fires it. Some act at once; others last
// for a number of shots, during which nothing is counted.
class GiarScript : public Behaviour {
public:
    explicit GiarScript(int gearId) : ID(gearId) {}

    // The device of a gear, standing at the position. The push gear and the side gear are part of the building.
    static GiarScript& Create(int gearId, Vec3 position);
    static GiarScript& CreatePushGear(GameObject& building);
    static GiarScript& CreateSideGear(GameObject& building);

    const int ID;
    bool activeFlg = false;  // A lasting effect is running.
    int doCount = 0;         // Shots between two firings.
    int koukaNum = 0;        // The size of the effect.

    // Sets the gear up for its level in GlobalParam::GiarLevel, and shows it.
    void StartGiar(int pos);
    void DoGiar();

private:
    void BeginLasting(int shots);
    Routine WatchShotClock();
    void EndGiar();
    void ShowPieces(bool shown);
    void HideLater();
    void SweepHarm();
    void ShortenCharges();

    int posID = 0;
    int hideCount = 0;  // The shot clock's value at which the lasting effect ends.
    Handle<GameObject> DoEff;
    // The push gear's walls or the side gear's rollers.
    std::array<Handle<GameObject>, 2> HideObj;
    std::array<Handle<Tween>, 2> wallTweens_;
    std::array<Handle<OscillatePosition>, 2> blocks_;
    RoutineId watching_ = 0;
};

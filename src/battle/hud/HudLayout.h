#pragma once

#include "platform/scene/Box.h"

class GameObject;

// Where everything on the battle's HUD lies. The middle of the screen belongs to the enemy and the shelf.
namespace HudLayout {

// The parents of all that follows. Each fills the screen; they are listed from the back to the front.
struct Regions {
    GameObject& field;  // Under the rest: the area that takes the shots.
    GameObject& top;    // Moves down on a screen with a notch.
    GameObject& enemy;  // Within `top`; shown only while an enemy is being fought.
    GameObject& bottom;
    GameObject& popups;  // A canvas of its own, over the HUD: cut-ins, the break, the results.
};
Regions CreateRegions();

// In `field`.
inline const Box kTouchArea = Box::Fill(0, 270, 0, 340);

// In `top`: the first row.
inline const Box kRoomsLabel = Box::TopLeft(214, -70, 388, 92);
inline const Box kShotClock = Box::Top(64, -70, 520, 92);
inline const Box kSpeedButton = Box::TopRight(-208, -70, 120, 120);
inline const Box kPauseButton = Box::TopRight(-76, -70, 120, 120);

// In `enemy`: the second row, and what hangs below it.
inline const Box kEnemyPlate = Box::Top(-20, -196, 980, 112);
inline const Box kEnemyElement = Box::Top(-506, -196, 124, 124);
inline const Box kEnemyHpBar = Box::Top(0, -182, 860, 52);
inline const Box kBreakBar = Box::Top(0, -226, 860, 26);
inline const Box kEnemyTurn = Box::Top(520, -206, 150, 150);
inline const Box kEnemyMarks = Box::Top(-190, -290, 480, 68);  // A row: statuses, ATK and DEF.
inline const Box kEnemySkillButton = Box::Top(520, -356, 128, 128);

// In `top`: beside the enemy.
inline const Box kSlotMachine = Box::TopLeft(196, -440, 360, 200);
inline const Box kSlotGauge = Box::TopLeft(196, -566, 340, 36);
inline const Box kCombo = Box::TopRight(-170, -600, 300, 280);
inline const Box kGoldBurst = Box::TopLeft(118, -664, 196, 92);

// In `bottom`.
inline const Box kPartyPlate = Box::BottomBand(-30, 378, -10);
inline const Box kPartyHpBar = Box::Bottom(-96, 298, 1010, 60);
inline const Box kBurst = Box::Bottom(516, 172, 176, 312);
// Resting on the party plate's right end, in front of the catcher: clear of the gutters and the walls.
inline const Box kAutoShotButton = Box::BottomRight(-270, 446, 164, 136);
inline const Box kAutoSkillButton = Box::BottomRight(-94, 446, 164, 136);
inline Box UnitPanel(int slot) {
    return Box::Bottom(-504 + 204.f * static_cast<float>(slot), 134, 194, 240);
}
inline Box Gear(int slot) {
    return Box::BottomLeft(74 + 118.f * static_cast<float>(slot), 410, 108, 108);
}

}  // namespace HudLayout

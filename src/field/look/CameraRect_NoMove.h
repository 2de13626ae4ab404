#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

class Camera;

// Keeps the field framed on a screen of any shape: widens or narrows the view a little, and on a screen taller than the
// design climbs and looks down more steeply, so that the shelf fills the height between the bars.
class CameraRect_NoMove : public Behaviour {
public:
    // The battle's camera, in its place and fitted.
    static Camera& CreateBattleCamera();

    // The window can change its shape at any time. The camera is placed only when it, or the margin for a notch,
    // changes, so that a quake may shake it in between.
    void OnUpdate() override { Fit(); }

private:
    void Fit();

    // The canvas, and the margin for a notch.
    Vec3 fittedTo_{0, 0, 0};
};

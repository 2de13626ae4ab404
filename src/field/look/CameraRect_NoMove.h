#pragma once

#include "platform/scene/Behaviour.h"

class Camera;

// Keeps the field framed on a screen of any shape: widens or narrows the view a little, and tilts it on tall screens.
class CameraRect_NoMove : public Behaviour {
public:
    // The battle's camera, in its place and fitted.
    static Camera& CreateBattleCamera();

    // The window can change its shape at any time.
    void OnUpdate() override { Fit(); }

private:
    void Fit();
};

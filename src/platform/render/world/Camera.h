#pragma once

#include "platform/core/Math.h"
#include "platform/render/world/Roster.h"

// The eye on the 3D world. It stands where its object stands and looks along the object's -z.
class Camera : public Roster<Camera> {
public:
    struct Ray {
        Vec3 origin;
        Vec3 direction;  // Of length 1.
    };

    // The camera that is drawn; null in a scene without one.
    static Camera* Main();

    // From the top of the picture to the bottom, in degrees.
    float fieldOfView = 45;
    // Slides the picture's window up the lens, in half heights, so that the camera can look down on things
    // and still keep them upright.
    float lensShift = 0;
    // How far the colours drift apart toward the edges of the picture, 0 to 1.
    float colorFringe = 0;

    // Between the world and the canvas, whose points the interface and the pointer use. Shaking is left out.
    Ray RayThrough(Vec2 canvasPoint) const;
    Vec2 ToCanvas(Vec3 worldPoint) const;

    // A short rattle that dies down in real time.
    void Shake();

    Mat4 View() const;
    Mat4 ShakenView() const;
    Mat4 Projection() const;

private:
    double shakeEnd_ = 0;
    float shakePhase_ = 0;
};

#pragma once

#include "platform/scene/Behaviour.h"

class MeshRenderer;

// The enemy in its room: its picture, standing on the object and breathing, and the shadow at its feet. The object
// itself is left free to be shaken and to lunge.
//
//     enemy.position = FieldDimensions::kEnemyPlace;
//     enemy.Add<EnemyPicture>(pictureId, EnemyPicture::Light::Torches);
class EnemyPicture : public Behaviour {
public:
    // The arena and the trials lie under the open sky.
    enum class Light { Torches, OpenSky };

    EnemyPicture(int pictureId, Light light) : pictureId_(pictureId), light_(light) {}

    // Lights up for an instant, as when hit.
    void Flash();
    // A frozen enemy is icy blue and holds its breath.
    void SetFrozen(bool frozen) { frozen_ = frozen; }

    void OnUpdate() override;

private:
    void OnCreate() override;

    int pictureId_;
    Light light_;
    Handle<GameObject> body_;
    Handle<MeshRenderer> image_;
    float age_ = 0;
    float breath_ = 0;
    float flash_ = 0;
    bool frozen_ = false;
};

#pragma once

#include "platform/scene/Behaviour.h"

// A void that an enemy's skill sends sweeping across the air above the shelf. Whatever flies into it before it lands
// is swallowed and hurts the party. It goes after a number of shots, or when it has swallowed five.
class DaekZoneScript : public Behaviour {
public:
    static constexpr int kLifeShots = 20;
    static constexpr int kMostSwallowed = 5;
    static constexpr float kHurt = 0.1f;
    static constexpr float zMin = -2, zMax = 2;
    static constexpr float duration = 1;  // seconds for one sweep

    void OnUpdate() override;
    void OnTriggerEnter(GameObject& other) override;

private:
    void OnCreate() override;
    void Vanish();

    int count = kLifeShots;  // then the shot clock's value at which it goes
    int hitCount = 0;
    Vec3 basePos{0};
    float time = 0;
};

// A trident that an enemy's skill plants on the shelf, in the way of the shots. Whatever strikes it before landing
// brings its end one shot nearer.
class traidentScript : public Behaviour {
public:
    static constexpr int kLifeShots = 25;

    explicit traidentScript(GameObject& arrival) : dellObj(arrival) {}

    void OnUpdate() override;
    void OnCollisionEnter(GameObject& other) override;

private:
    void OnCreate() override;

    int count = kLifeShots;
    Handle<GameObject> dellObj;
};

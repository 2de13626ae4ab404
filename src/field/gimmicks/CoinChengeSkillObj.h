#pragma once

#include "platform/scene/Behaviour.h"

// Acts once, where a skill puts it: turns the element coins within its reach into another object, or, in its removing
// form, destroys them. The changer itself goes a few seconds later.
class CoinChengeSkillObj : public Behaviour {
public:
    static constexpr int kElementCoins = -1;
    static constexpr int kMaxFound = 256;

    struct Settings {
        float radius = 1;
        int targetObjID = kElementCoins;  // the element coins but wind
        int changeObjID = 0;
        float destroyTime = 3;
        bool destroyFlg = false;
    };

    explicit CoinChengeSkillObj(const Settings& settings) : settings_(settings) {}

private:
    void OnCreate() override;
    void Explode();
    bool Qualifies(int objectId) const;

    Settings settings_;
};

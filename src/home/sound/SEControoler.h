#pragma once

#include "home/sound/SoundController.h"

// An object's own sound: a Clip that plays when the object is created, or only when asked.
class SEControoler : public Component {
public:
    explicit SEControoler(std::string clip, bool NoFarstPlayFlg = false)
        : clip_(std::move(clip)), playOnCreate_(!NoFarstPlayFlg) {}

    void SEPlay() const { SoundController::PlayClip(clip_); }

protected:
    void OnCreate() override {
        if (playOnCreate_) SEPlay();
    }

private:
    std::string clip_;
    bool playOnCreate_;
};

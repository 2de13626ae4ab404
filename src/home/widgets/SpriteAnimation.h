#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"

// A flip-book for the image on its object. It runs on real time, from the first page each time it is shown.
class SpriteAnimation : public Behaviour {
public:
    explicit SpriteAnimation(std::vector<Sprite> pages, float secondsPerPage = 0.1f)
        : sprites(std::move(pages)), interval(secondsPerPage) {}

private:
    void OnShow() override;
    Routine Flip();

    std::vector<Sprite> sprites;
    float interval;
};

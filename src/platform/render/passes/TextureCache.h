#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/render/Rasteriser.h"

// The pictures of the 3D world as textures of their natural size. One that goes unused for long is dropped.
class TextureCache {
public:
    enum class Use {
        Single,
        Tiled,
        Slopes,  // Red and green tell how the picture's brightness falls to the right and upward.
    };

    // Binds the picture to a texture unit. False while it is still being rasterised.
    bool Bind(int unit, const Sprite& sprite, Use use);

    void EndFrame();

private:
    struct Entry {
        std::shared_ptr<const Rasteriser::Job> job;
        unsigned texture = 0;
        long lastUsed = 0;
    };

    std::map<std::pair<std::string, Use>, Entry> entries_;
    long frame_ = 0;
};

#pragma once

#include <list>
#include <map>

#include "platform/render/Rasteriser.h"
#include "platform/ui/draw/Atlas.h"

namespace ui {

// The interface's pictures, each rasterised at the sizes at which it is shown.
class PictureCache {
public:
    explicit PictureCache(Atlas& atlas) : atlas_(atlas) {}

    // The best rendition there is for a longest side of `pixels`; none while the first is being made. A picture that is
    // growing or shrinking is not `steady`: it makes do with its size at rest and a few steps above it.
    const Patch* Find(const Sprite& sprite, int pixels, int pixelsAtRest, bool steady);

    // Between frames: lets go of what has gone unused for longest, until the rest is within the budget.
    void Trim();

private:
    struct Rendition {
        int side;
        std::shared_ptr<const Rasteriser::Job> job;  // Gone once the picture has a texture of its own.
        long lastUse = 0;
        Patch patch;
        int atlasEdition = 0;
        size_t bytes = 0;

        bool IsReady() const { return !job || job->done; }
    };

    const Patch* Upload(Rendition& rendition);

    Atlas& atlas_;
    std::map<std::string, std::list<Rendition>> pictures_;
    size_t bytes_ = 0;
    long frame_ = 0;
};

}  // namespace ui

#pragma once

#include "platform/ui/Area.h"

namespace ui {

// A rectangle of a texture. `uv.min` is its bottom left corner as it is shown.
struct Patch {
    unsigned texture = 0;
    Area uv;

    Patch Part(const Area& share) const {
        return {texture, {uv.min + uv.Size() * share.min, uv.min + uv.Size() * share.max}};
    }
};

}  // namespace ui

#pragma once

#include <functional>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/ui/draw/Patch.h"

namespace ui {

// One texture for letters, small pictures and plain colour, so that most of a screen is a single batch.
// When it is full it starts again empty, and what is still needed is added anew.
class Atlas {
public:
    static constexpr int kLargestEntry = 320;

    // `beforeReset` must draw whatever still refers to the old contents.
    explicit Atlas(std::function<void()> beforeReset);

    Patch Add(const Bitmap& bitmap);
    const Patch& White() const { return white_; }
    // Patches from an earlier edition are void.
    int Edition() const { return edition_; }

private:
    struct Shelf {
        int y, height, used;
    };

    void Reset();
    Shelf* ShelfFor(int width, int height);

    std::function<void()> beforeReset_;
    unsigned texture_;
    std::vector<Shelf> shelves_;
    Patch white_;
    int edition_ = 0;
};

// A smoothly sampled texture; `pixels` may be null.
unsigned CreateTexture(int width, int height, const uint8_t* pixels);

}  // namespace ui

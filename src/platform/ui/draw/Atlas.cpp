/*
 * Packs bitmaps into one texture in rows, the shelves, and returns where each one lies. Add pads a
 * bitmap, finds or opens a shelf and uploads to its free end. Single entries are not removed: when
 * there is no room, the callback runs, then Reset drops all shelves and raises the edition.
 */
#include "platform/ui/draw/Atlas.h"

#include <algorithm>

#include "platform/render/Gl.h"

namespace ui {
namespace {

constexpr int kSide = 2048;
constexpr int kShelfStep = 8;

// With a clear pixel all round, so that neighbours never bleed into it.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded{bitmap.width + 2, bitmap.height + 2};
    padded.pixels.resize(4ul * padded.width * padded.height);
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(bitmap.pixels.data() + 4 * y * bitmap.width, 4 * bitmap.width,
                    &padded.pixels[4 * ((y + 1) * padded.width + 1)]);
    }
    return padded;
}

}  // namespace

unsigned CreateTexture(int width, int height, const uint8_t* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

Atlas::Atlas(std::function<void()> beforeReset)
    : beforeReset_(std::move(beforeReset)), texture_(CreateTexture(kSide, kSide, nullptr)) {
    Reset();
}

void Atlas::Reset() {
    ++edition_;
    shelves_.clear();
    // With the shelves just emptied this Add finds room, so it calls neither Reset nor the
    // callback. The patch is one point amid the white, away from the clear border.
    white_ = Add({4, 4, std::vector<uint8_t>(4 * 4 * 4, 0xff)}).Part({Vec2(0.5f), Vec2(0.5f)});
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        // A bitmap 38 high, padding included, counts as 40 and may share a shelf of 40 or 48; one
        // of 56 would waste too much height.
        if (shelf.height >= height && shelf.height <= height * 5 / 4 && shelf.used + width <= kSide) return &shelf;
    }
    const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    return y + height > kSide ? nullptr : &shelves_.emplace_back(Shelf{y, height, 0});
}

Patch Atlas::Add(const Bitmap& bitmap) {
    const Bitmap padded = Padded(bitmap);
    Shelf* shelf = ShelfFor(padded.width, padded.height);
    if (!shelf) {
        // What is queued still samples the old pixels, so it must be drawn before they are
        // overwritten.
        beforeReset_();
        Reset();
        shelf = ShelfFor(padded.width, padded.height);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf->used, shelf->y, padded.width, padded.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.pixels.data());
    const Vec2 corner(shelf->used + 1, shelf->y + 1);
    shelf->used += padded.width;
    // The first coordinate takes the bitmap's last row, since Painter::Quad pairs uv.min with the
    // lower left corner.
    return {texture_,
            {(corner + Vec2(0, bitmap.height)) / float{kSide}, (corner + Vec2(bitmap.width, 0)) / float{kSide}}};
}

}  // namespace ui

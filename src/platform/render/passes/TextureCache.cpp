/*
 * Turns sprites into GL textures on demand and keeps them until they have gone unused for long.
 * Bind asks the rasteriser for a bitmap once per path and use, then polls that job at each call
 * until it can upload the result, so callers simply try again in the next frame. EndFrame advances
 * the frame counter by which idle time is measured, so it has to run once a frame.
 */
#include "platform/render/passes/TextureCache.h"

#include "platform/render/Gl.h"

namespace {

constexpr long kIdleFrames = 3600;

// Brightness is the plain mean of red, green and blue. A flat spot gives 128 in both channels;
// with 200 two pixels to the left and 100 two to the right, red becomes 128 + 200 - 100 = 228.
// Neighbours beyond the border are clamped to it, and blue and alpha stay as they were copied.
Bitmap SlopesOf(const Bitmap& picture) {
    constexpr int kReach = 2;
    const auto height = [&](int x, int y) {
        const size_t pixel = std::clamp(y, 0, picture.height - 1) * picture.width + std::clamp(x, 0, picture.width - 1);
        return (picture.pixels[4 * pixel] + picture.pixels[4 * pixel + 1] + picture.pixels[4 * pixel + 2]) / 3;
    };
    Bitmap slopes = picture;
    uint8_t* out = slopes.pixels.data();
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x, out += 4) {
            out[0] = std::clamp(128 + height(x - kReach, y) - height(x + kReach, y), 0, 255);
            out[1] = std::clamp(128 + height(x, y + kReach) - height(x, y - kReach), 0, 255);
        }
    }
    return slopes;
}

GLuint Upload(const Bitmap& bitmap, GLint wrap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two levels would double the cost on a software driver.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

}  // namespace

bool TextureCache::Bind(int unit, const Sprite& sprite, Use use) {
    if (!sprite) return false;
    glActiveTexture(GL_TEXTURE0 + unit);

    // The use is part of the key because wrapping and contents differ: one picture bound both as
    // Single and as Slopes has two textures.
    const auto [place, isNew] = entries_.try_emplace({sprite.Path(), use});
    Entry& entry = place->second;
    entry.lastUsed = frame_;
    if (isNew) entry.job = Rasteriser::Request(sprite, static_cast<int>(std::max(sprite.Size().x, sprite.Size().y)));
    if (entry.job && entry.job->done) {
        const Bitmap& bitmap = entry.job->bitmap;
        const GLint wrap = use == Use::Tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        // An empty bitmap leaves the texture at 0, and as the job is dropped below either way,
        // Bind goes on returning false for it without asking again while the entry lives.
        if (bitmap.width > 0)
            entry.texture = use == Use::Slopes ? Upload(SlopesOf(bitmap), wrap) : Upload(bitmap, wrap);
        entry.job.reset();
    }
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    return entry.texture != 0;
}

void TextureCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& item) {
        const bool idle = frame_ - item.second.lastUsed > kIdleFrames;
        // An entry dropped before its upload still has texture 0, which GL ignores here.
        if (idle) glDeleteTextures(1, &item.second.texture);
        return idle;
    });
}

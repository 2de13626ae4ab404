/*
 * Picks, for each picture and size, the closest finished rendition, and has a new one rasterised
 * when none is close enough. Find chooses and queues, Upload gives the chosen bitmap a texture,
 * and Trim ends the frame by dropping what has gone unused. They share `frame_`, which only Trim
 * advances, and `bytes_`, which counts a rendition from its first upload.
 */
#include "platform/ui/draw/PictureCache.h"

#include <algorithm>

#include "platform/render/Gl.h"

namespace ui {
namespace {

constexpr size_t kBudgetBytes = 40 << 20;
constexpr int kLongestSide = 2560;

// How ill a rendition suits a size: being too small blurs, and counts more than being too large.
float Misfit(int side, int wanted) {
    // For 512 wanted, a side of 1024 scores 1 and a side of 256 scores 3.
    const float octaves = std::log2(static_cast<float>(side) / wanted);
    return octaves < 0 ? -3 * octaves : octaves;
}

constexpr float kSteadyMisfit = 0.15f;
constexpr float kMovingMisfit = 1.2f;

}  // namespace

const Patch* PictureCache::Find(const Sprite& sprite, int pixels, int pixelsAtRest, bool steady) {
    const int wanted = std::clamp(steady ? pixels : std::max(pixels, pixelsAtRest), 1, kLongestSide);
    auto& renditions = pictures_[sprite.Path()];

    Rendition* best = nullptr;
    bool covered = false;
    for (Rendition& rendition : renditions) {
        const float misfit = Misfit(rendition.side, wanted);
        covered = covered || misfit <= (steady ? kSteadyMisfit : kMovingMisfit);
        if (rendition.IsReady() && (!best || misfit < Misfit(best->side, wanted))) best = &rendition;
    }
    // Unfinished renditions count as covering too, or each frame would request the same size
    // again. `best` survives the push because a list does not move its elements.
    if (!covered) renditions.push_back({wanted, Rasteriser::Request(sprite, wanted), frame_});
    return best ? Upload(*best) : nullptr;
}

const Patch* PictureCache::Upload(Rendition& rendition) {
    rendition.lastUse = frame_;
    // Without a job the texture is the rendition's own and stays. An atlas entry holds only for
    // its edition, after which the kept bitmap is added again.
    if (!rendition.job || rendition.atlasEdition == atlas_.Edition()) return &rendition.patch;

    const Bitmap& bitmap = rendition.job->bitmap;
    if (bitmap.pixels.empty()) return nullptr;
    bytes_ += bitmap.pixels.size() - rendition.bytes;
    rendition.bytes = bitmap.pixels.size();
    if (std::max(bitmap.width, bitmap.height) <= Atlas::kLargestEntry) {
        rendition.patch = atlas_.Add(bitmap);
        rendition.atlasEdition = atlas_.Edition();
    } else {
        rendition.patch = {CreateTexture(bitmap.width, bitmap.height, bitmap.pixels.data()), {{0, 1}, {1, 0}}};
        rendition.job.reset();
    }
    return &rendition.patch;
}

void PictureCache::Trim() {
    // A rendition that was overtaken before it was ever drawn has not been counted; nor is it worth keeping.
    constexpr long kPatience = 300;
    const auto forget = [this](auto&& unwanted) {
        for (auto& [path, renditions] : pictures_) {
            renditions.remove_if([&](const Rendition& rendition) {
                if (!unwanted(rendition)) return false;
                if (!rendition.job) glDeleteTextures(1, &rendition.patch.texture);
                bytes_ -= rendition.bytes;
                return true;
            });
        }
    };
    if (frame_ % kPatience == 0)
        forget([&](const Rendition& r) { return r.bytes == 0 && r.lastUse < frame_ - kPatience; });
    // With `frame_` at 1000 the age runs 1000, 500, 250 and so on down to 1, so what was drawn in
    // this frame or the last stays, even over budget.
    for (long age = frame_; bytes_ > kBudgetBytes && age > 0; age /= 2) {
        forget([&](const Rendition& r) { return r.lastUse < frame_ - age; });
    }
    ++frame_;
}

}  // namespace ui

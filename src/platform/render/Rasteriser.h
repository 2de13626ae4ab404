#pragma once

#include <atomic>
#include <memory>

#include "platform/render/Bitmap.h"
#include "platform/render/Sprite.h"

// Turns pictures into pixels on threads of its own, so that no frame stalls for one.
namespace Rasteriser {

struct Job {
    std::string path;
    int longestSide;
    Bitmap bitmap;  // Readable once `done`; empty when the picture could not be read.
    std::atomic<bool> done = false;
};

// The picture keeps its proportions. A job that nobody holds any more is dropped.
std::shared_ptr<const Job> Request(const Sprite& sprite, int longestSide);

// Waits until all jobs are done, or the time is up. True when any job has finished since the last call, so that a
// frame which must be complete, such as a screenshot, is worth drawing again.
bool Finish(double seconds);

// How many pictures are still waiting for their pixels: those that show as gaps until they are done.
int Pending();

}  // namespace Rasteriser

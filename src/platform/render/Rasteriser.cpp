/*
 * Queues jobs for worker threads, which load an SVG through SDL, multiply its colours by alpha and
 * leave the pixels in the job. A request returns at once with a shared job, while the queue holds
 * it only weakly. One mutex guards the queue and its counts, another SDL's loader; the bitmap
 * itself is handed over by the job's atomic flag.
 */
#include "platform/render/Rasteriser.h"

#include <SDL_image.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace Rasteriser {
namespace {

constexpr int kWorkers = 3;

// SDL's picture loader is not safe on two threads at once: their allocations collide. The workers read the files and
// convert the pixels side by side, but load and free the pictures one at a time.
std::mutex sdlMutex;

SDL_Surface* Load(const std::string& source, int longestSide, const std::string& path) {
    const std::lock_guard lock(sdlMutex);
    // The stream reads from the string without copying it, so the string must outlive the stream.
    SDL_RWops* stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    SDL_Surface* surface = stream ? IMG_LoadSizedSVG_RW(stream, longestSide, longestSide) : nullptr;
    if (stream) SDL_RWclose(stream);
    if (!surface) Log::Warning("picture {} cannot be read: {}", path, SDL_GetError());
    return surface;
}

Bitmap Rasterise(const std::string& path, int longestSide) {
    const std::string source = Resources::ReadText(Sprite::ResourceOf(path)).value_or("");
    SDL_Surface* surface = Load(source, longestSide, path);
    if (!surface) return {};

    Bitmap bitmap{surface->w, surface->h, std::vector<uint8_t>(4ul * surface->w * surface->h)};
    uint8_t* out = bitmap.pixels.data();
    for (int y = 0; y < surface->h; ++y) {
        // Rows may be padded at the end, so each start is reckoned from the pitch and not from the
        // width.
        const uint8_t* in = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, in += 4, out += 4) {
            // Adding 127 rounds to the nearest value: 100 at alpha 130 gives 13127 / 255 = 51,
            // where plain division would give 50.
            for (int channel = 0; channel < 3; ++channel) out[channel] = (in[channel] * in[3] + 127) / 255;
            out[3] = in[3];
        }
    }
    const std::lock_guard lock(sdlMutex);
    SDL_FreeSurface(surface);
    return bitmap;
}

class Workshop {
public:
    Workshop() {
        for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this](std::stop_token stop) { Work(stop); });
    }

    void Add(const std::shared_ptr<Job>& job) {
        const std::lock_guard lock(mutex_);
        queue_.push_back(job);
        ++unfinished_;
        changed_.notify_all();
    }

    bool Finish(double seconds) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return unfinished_ == 0; });
        // Reading the flag also clears it, so a second call with no job finished in between
        // returns false.
        return std::exchange(anyFinished_, false);
    }

    int Pending() {
        const std::lock_guard lock(mutex_);
        return unfinished_;
    }

private:
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // When a stop is asked for while jobs are queued, the wait still returns true. Without the
        // second test the workers would empty the queue before they end.
        while (changed_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
            const std::shared_ptr<Job> job = queue_.front().lock();
            queue_.pop_front();
            if (job) {
                lock.unlock();
                job->bitmap = Rasterise(job->path, job->longestSide);
                // Set after the bitmap is complete, since a reader that sees the flag may read the
                // bitmap without a lock.
                job->done = true;
                lock.lock();
                anyFinished_ = true;
            }
            // Dropped jobs are counted off too, or Finish would wait for them until its time is
            // up.
            --unfinished_;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::weak_ptr<Job>> queue_;
    int unfinished_ = 0;
    bool anyFinished_ = false;
    // Declared last, so it is destroyed first: the threads are stopped and joined while the mutex
    // and the queue still exist.
    std::vector<std::jthread> workers_;
};

Workshop& TheWorkshop() {
    static Workshop workshop;
    return workshop;
}

}  // namespace

std::shared_ptr<const Job> Request(const Sprite& sprite, int longestSide) {
    auto job = std::make_shared<Job>();
    job->path = sprite.Path();
    job->longestSide = std::max(longestSide, 1);
    TheWorkshop().Add(job);
    return job;
}

bool Finish(double seconds) {
    return TheWorkshop().Finish(seconds);
}

int Pending() {
    return TheWorkshop().Pending();
}

}  // namespace Rasteriser

/*
 * Owns all tweens and moves them along their timelines. AdvanceAll gives each playing tween the
 * frame's seconds, Advance splits them into passes, and Seek applies the changes and calls the
 * cues in between. Callbacks may steer, kill or create tweens at any of these points: `run_`
 * reveals steering, Kill only sets a flag, and finished tweens are erased only at the end of
 * AdvanceAll.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <memory>
#include <ranges>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace {
// Held by pointer, so that a Tween& stays valid while the list grows.
std::vector<std::unique_ptr<Tween>> tweens;
}

Tween::Tween(GameObject& owner) : owner_(owner), target_(owner) {}

Tween& Tween::On(GameObject& owner) {
    return *tweens.emplace_back(new Tween(owner));
}

bool Tween::IsOver() const {
    return dead_ || !owner_;
}

void Tween::Rewind() {
    ++run_;
    time_ = 0;
    loopsDone_ = 0;
    primed_ = fresh_ = true;
    backwards_ = playing_ = false;
    // Last to first, so that the earliest change of a property has the last word.
    for (const Change& change : changes_ | std::views::reverse) change.apply(0);
}

void Tween::Restart() {
    Rewind();
    playing_ = true;
}

void Tween::Play() {
    ++run_;
    playing_ = true;
    backwards_ = false;
}

void Tween::PlayBackwards() {
    if (!primed_) Rewind();
    ++run_;
    loopsDone_ = 0;
    playing_ = backwards_ = true;
}

void Tween::Complete() {
    if (IsOver()) return;
    loopsDone_ = 0;
    // A single pass makes Advance stop at the end even if the tween loops for ever.
    const int loops = std::exchange(loops_, 1);
    Play();
    Advance(length_);
    loops_ = loops;
}

// Applies every change that lies between the present time and the new one.
void Tween::Seek(float time) {
    const float from = std::exchange(time_, time);
    const bool fresh = std::exchange(fresh_, false);
    const auto apply = [&](const Change& change) {
        // Changes outside the step are left alone, so a finished one does not overwrite a later
        // one of the same property. From 0.9 to 1.2, a change over 0 to 1 gets its end value, then
        // one over 1 to 2 gets its progress of 0.2.
        if (change.start > std::max(from, time) || change.start + change.seconds < std::min(from, time)) return;
        const bool ended = time >= change.start + change.seconds;
        // The division is reached only strictly inside a change, so a length of zero never
        // divides.
        change.apply(ended || time <= change.start ? ended
                                                   : Eased(change.ease, (time - change.start) / change.seconds));
    };
    if (time >= from) {
        std::ranges::for_each(changes_, apply);
    } else {
        std::ranges::for_each(changes_ | std::views::reverse, apply);
    }

    const int run = run_;
    for (const Cue& cue : cues_) {
        // A cue at `from` was called by the step before, unless the pass is fresh.
        if (run == run_ && !dead_ && (cue.time > from || fresh) && cue.time <= time) cue.call();
    }
}

void Tween::Advance(float seconds) {
    if (!primed_) Restart();
    const int run = run_;
    // With length 1, time 0.8, 0.5 seconds and loops left, 0.2 finish the pass and 0.3 go into the
    // next: it stands at 0.3, or at 0.7 on a yoyo's way back.
    do {
        const bool returning = backwards_ || (yoyo_ && loopsDone_ % 2 == 1);
        const float left = returning ? time_ : length_ - time_;
        if (seconds < left) return Seek(time_ + (returning ? -seconds : seconds));

        seconds -= left;
        Seek(returning ? 0 : length_);
        if (run != run_ || dead_) return;
        // kForever is -1 and never matches the count. A timeline without length has to stop here
        // or it would loop endlessly.
        if (backwards_ || ++loopsDone_ == loops_ || length_ <= 0) break;
        if (!yoyo_) {
            Seek(0);
            // Lets cues at second 0 sound again in the new pass.
            fresh_ = true;
        }
    } while (true);

    playing_ = false;
    fresh_ = backwards_;
    loopsDone_ = 0;
    // The function is copied, so the callback may replace it while it runs. If it restarts the
    // tween, `playing_` is true again and the tween lives on.
    if (const auto call = backwards_ ? onRewound_ : onComplete_) call();
    if (!kept_ && !playing_) dead_ = true;
}

void Tween::AdvanceAll() {
    // Tweens that a callback begins take their first values in this frame and move from the next.
    for (size_t i = 0, older = tweens.size(); i < tweens.size(); ++i) {
        Tween& tween = *tweens[i];
        if (tween.IsOver() || !tween.playing_ || tween.owner_->IsDoomed()) continue;
        if (tween.loops_ == kForever && !tween.owner_->IsShown()) continue;
        const float seconds = i >= older ? 0 : tween.unscaled_ ? Time::RealDelta() : Time::Delta();
        if (seconds > 0) {
            tween.Advance(seconds);
        } else if (!tween.primed_) {
            // Reached while the time stands still as well, so a new tween shows its first values
            // at once.
            tween.Restart();
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->IsOver(); });
}

void Tween::ForId(std::string_view id, void (Tween::*action)()) {
    for (size_t i = 0; i < tweens.size(); ++i) {
        if (tweens[i]->id_ == id && !tweens[i]->IsOver()) (*tweens[i].*action)();
    }
}

void Tween::Restart(std::string_view id) {
    ForId(id, &Tween::Restart);
}
void Tween::Rewind(std::string_view id) {
    ForId(id, &Tween::Rewind);
}
void Tween::Kill(std::string_view id) {
    ForId(id, &Tween::Kill);
}

void Tween::KillOn(const GameObject& owner) {
    for (const auto& tween : tweens) {
        if (tween->owner_ == &owner) tween->Kill();
    }
}

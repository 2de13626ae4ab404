// The half of Tween that composes a timeline.
#include <algorithm>

#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

// After a Scale of 0.2 seconds beside a Fade of 0.1, Then(1.5f) starts the next group at 1.7.
Tween& Tween::Then(float pause) {
    return At(length_ + pause);
}

Tween& Tween::At(float second) {
    groupStart_ = second;
    // A pause counts towards the length even if nothing follows it.
    length_ = std::max(length_, second);
    return *this;
}

Tween& Tween::Target(GameObject& object) {
    target_ = object;
    return *this;
}

Tween& Tween::AddChange(float seconds, Ease ease, std::function<void(GameObject&, float)> apply) {
    // The target is captured now, so a later Target() affects only the changes added after it. It
    // is tested at each step because it may vanish before the owner does.
    changes_.push_back({groupStart_, seconds, ease, [target = target_, apply = std::move(apply)](float t) {
                            if (target) apply(*target, t);
                        }});
    length_ = std::max(length_, groupStart_ + seconds);
    return *this;
}

Tween& Tween::Move(Vec3 from, Vec3 to, float seconds, Ease ease) {
    // mix does not clamp, so a curve that overshoots carries the object past `to`.
    return AddChange(seconds, ease, [=](GameObject& object, float t) { object.position = glm::mix(from, to, t); });
}

Tween& Tween::MoveX(float from, float to, float seconds, Ease ease) {
    // Only x is written, which lets a MoveY run beside it.
    return AddChange(seconds, ease, [=](GameObject& object, float t) { object.position.x = glm::mix(from, to, t); });
}

Tween& Tween::MoveY(float from, float to, float seconds, Ease ease) {
    return AddChange(seconds, ease, [=](GameObject& object, float t) { object.position.y = glm::mix(from, to, t); });
}

Tween& Tween::Scale(Vec3 from, Vec3 to, float seconds, Ease ease) {
    return AddChange(seconds, ease, [=](GameObject& object, float t) { object.scale = glm::mix(from, to, t); });
}

Tween& Tween::Scale(float from, float to, float seconds, Ease ease) {
    return Scale(Vec3(from), Vec3(to), seconds, ease);
}

Tween& Tween::Rotate(Vec3 from, Vec3 to, float seconds, Ease ease) {
    return AddChange(seconds, ease, [=](GameObject& object, float t) {
        // The angles are mixed, not the rotations, so 0 to 360 makes a full turn.
        const Vec3 degrees = glm::mix(from, to, t);
        object.rotation = Euler(degrees.x, degrees.y, degrees.z);
    });
}

Tween& Tween::Spin(float from, float to, float seconds, Ease ease) {
    // Also sets the angles about x and y to zero.
    return Rotate({0, 0, from}, {0, 0, to}, seconds, ease);
}

Tween& Tween::Fade(float from, float to, float seconds, Ease ease) {
    return AddChange(seconds, ease, [=](GameObject& object, float t) { object.alpha = glm::mix(from, to, t); });
}

Tween& Tween::Value(double from, double to, float seconds, Ease ease, std::function<void(double)> apply) {
    // Mixed as doubles, so that a large whole number such as 16777217, which a float cannot hold,
    // is still reached exactly.
    return AddChange(seconds, ease, [=](GameObject&, float t) { apply(glm::mix(from, to, static_cast<double>(t))); });
}

Tween& Tween::Shake(Vec3 strength, float seconds, int vibrato, float randomness) {
    // 20 a second for 0.5 seconds makes 10 swings. At least two are needed for one point away from
    // rest.
    const int swings = std::max(2, static_cast<int>(vibrato * seconds));
    // Read while composing, not when the shake plays, so the target has to exist here.
    const Vec3 rest = target_->position;
    // The first and last points stay at rest, so the shake begins and ends where the object stood.
    std::vector<Vec3> path(swings + 1, rest);
    float angle = Random::Cosmetic(0, 2 * kPi);
    for (int i = 1; i < swings; ++i) {
        angle += kPi + glm::radians(Random::Cosmetic(-randomness, randomness));
        // With 10 swings the reach falls from 1 at the first point to 0.2 at the ninth.
        const float reach = 1 - static_cast<float>(i - 1) / swings;
        path[i] += strength * reach * Vec3(std::cos(angle), std::sin(angle), std::cos(angle));
    }
    return AddChange(seconds, Ease::Linear, [path = std::move(path), swings](GameObject& object, float t) {
        // With 10 swings, t = 0.25 lies halfway between points 2 and 3. At t = 1 the limit picks
        // swing 9 in full, which is the last point.
        const int swing = std::min(static_cast<int>(t * swings), swings - 1);
        object.position = glm::mix(path[swing], path[swing + 1], t * swings - swing);
    });
}

Tween& Tween::Call(std::function<void()> call) {
    // The cue sits at the start of the group, beside its changes; put Then() before it to call
    // after them.
    cues_.push_back({groupStart_, std::move(call)});
    return *this;
}

Tween& Tween::Loops(int count) {
    loops_ = count;
    return *this;
}

Tween& Tween::Yoyo(int count) {
    // Each direction counts as one pass, so Yoyo(2) goes there and back once.
    yoyo_ = true;
    return Loops(count);
}

Tween& Tween::Unscaled() {
    unscaled_ = true;
    return *this;
}

Tween& Tween::Id(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::Keep() {
    kept_ = true;
    // The frame loop skips it, so its first values are not applied until it is played.
    playing_ = false;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    onComplete_ = std::move(call);
    return *this;
}

Tween& Tween::OnRewound(std::function<void()> call) {
    onRewound_ = std::move(call);
    return *this;
}

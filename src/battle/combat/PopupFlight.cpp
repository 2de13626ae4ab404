#include "battle/combat/PopupFlight.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/tween/Ease.h"

namespace {

constexpr float kGap = 12;
constexpr int kSamples = 16;  // of the time that two flights share

constexpr int kColumnsAside = 6;  // in half steps
constexpr int kRows = 8;          // above and below, in half steps

// Around the asked start, nearest first, in half steps of about a number's size; of two as near, the one beside, then
// the one below, where the numbers in flight have already risen from.
std::vector<Vec2> Steps() {
    std::vector<Vec2> steps;
    for (int row = 0; row <= kRows; ++row)
        for (const int y : {-row, row})
            for (int column = 0; column <= kColumnsAside; ++column)
                for (const int x : {column, -column})
                    if (std::ranges::find(steps, Vec2(x, y) / 2.f) == steps.end()) steps.push_back(Vec2(x, y) / 2.f);
    std::ranges::stable_sort(steps, {}, [](Vec2 step) { return glm::dot(step, step); });
    return steps;
}

float Overlap(const ui::Area& a, const ui::Area& b) {
    const ui::Area shared = a.Within(b);
    return shared.IsEmpty() ? 0 : shared.Size().x * shared.Size().y;
}

bool Meet(const ui::Area& a, const ui::Area& b) {
    return !a.Within(b).IsEmpty();
}

bool Inside(const ui::Area& inner, const ui::Area& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// How much of the new flight meets those in flight, while they still show.
float Crowding(const PopupFlight& flight, std::span<const PopupFlight> inFlight) {
    float crowding = 0;
    for (const PopupFlight& other : inFlight) {
        const auto age = static_cast<float>(flight.startedAt - other.startedAt);
        const float shared = PopupFlight::kMostlyFaded - age;
        for (int sample = 0; sample <= kSamples && shared > 0; ++sample) {
            const float t = shared * static_cast<float>(sample) / kSamples;
            crowding += Overlap(flight.At(t), other.At(age + t));
        }
    }
    return crowding;
}

}  // namespace

ui::Area PopupFlight::At(float age) const {
    const float rise = climb * Eased(Ease::OutCubic, std::clamp(age / kLifetime, 0.f, 1.f));
    return ui::Area::Around(from + Vec2(0, rise), size * (age < kPopSeconds ? kPop : 1.f));
}

ui::Area PopupFlight::Whole() const {
    const Vec2 reach = size * kPop / 2.f;
    return {from - reach, from + Vec2(0, climb) + reach};
}

float DropBeneath(const PopupFlight& flight, const ui::Area& area) {
    const ui::Area whole = flight.Whole();
    if (whole.max.x <= area.min.x || whole.min.x >= area.max.x) return 0;
    return std::max(whole.max.y - area.min.y + kGap, 0.f);
}

Vec2 ClearStart(PopupFlight flight, std::span<const PopupFlight> inFlight, std::optional<ui::Area> keepOut,
                const ui::Area& screen) {
    static const std::vector<Vec2> kSteps = Steps();
    const Vec2 asked = flight.from;
    // Far enough that a number popping in clears one at rest.
    const Vec2 step = flight.size * (1 + PopupFlight::kPop) / 2.f + kGap;
    Vec2 best = asked;
    float fewest = std::numeric_limits<float>::infinity();
    for (const Vec2 offset : kSteps) {
        flight.from = asked + offset * step;
        const ui::Area whole = flight.Whole();
        if (!Inside(whole, screen) || (keepOut && Meet(whole, *keepOut))) continue;
        const float crowding = Crowding(flight, inFlight);
        if (crowding < fewest) {
            fewest = crowding;
            best = flight.from;
        }
        if (crowding == 0) break;
    }
    return best;
}

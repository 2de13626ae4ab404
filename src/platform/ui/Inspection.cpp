/*
 * Finds what can be tapped, read or seen by walking the canvases anew at each call. Controls are
 * gathered in drawing order and searched from the back, so real taps and the list of reachable
 * controls agree on which one wins. The gathered list holds plain pointers, so it must not outlive
 * a change to the tree.
 */
#include "platform/ui/Inspection.h"

#include <array>
#include <optional>
#include <ranges>
#include <set>

#include "platform/render/Screen.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ui {
namespace {

constexpr float kInvisible = 0.02f;

struct Target {
    Control* control;
    Placement placement;
};

std::vector<Target> Targets() {
    std::vector<Target> targets;
    WalkCanvases([&](GameObject& object, const Placement& placement) {
        // Nameless and disabled controls are gathered too, because they still cover what lies
        // beneath them.
        if (auto* control = object.Get<Control>()) targets.push_back({control, placement});
    });
    return targets;
}

Control* Topmost(const std::vector<Target>& targets, Vec2 point) {
    for (const Target& target : targets | std::views::reverse) {
        if (target.placement.Contains(point)) return target.control;
    }
    return nullptr;
}

// Tries the middle first, then points all over what shows of the control.
std::optional<Vec2> PixelThatReaches(const Target& target, const std::vector<Target>& targets) {
    // Shares of the visible area, giving 25 points in all. The outer ones find controls of which
    // little more than a rim is left uncovered.
    constexpr std::array kShares = {0.5f, 0.25f, 0.75f, 0.06f, 0.94f};
    const Area area = target.placement.Bounds().Within(target.placement.clip);
    if (area.IsEmpty()) return std::nullopt;
    for (const float y : kShares) {
        for (const float x : kShares) {
            // The point is rounded to a whole window pixel and converted back before the test,
            // since rounding can move it off a narrow control.
            const Vec2 pixel = glm::round(Screen::ToWindow(area.min + area.Size() * Vec2(x, y)));
            if (Topmost(targets, Screen::ToCanvas(pixel)) == target.control) return pixel;
        }
    }
    return std::nullopt;
}

}  // namespace

Control* ControlAt(Vec2 canvasPoint) {
    return Topmost(Targets(), canvasPoint);
}

std::vector<ReachableControl> ReachableControls() {
    const std::vector<Target> targets = Targets();
    std::vector<ReachableControl> reachable;
    for (const Target& target : targets) {
        if (target.control->name.empty() || !target.control->interactable) continue;
        if (const auto pixel = PixelThatReaches(target, targets)) reachable.push_back({target.control->name, *pixel});
    }
    return reachable;
}

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    WalkCanvases([&](GameObject& object, const Placement& placement) {
        auto* text = object.Get<Text>();
        // The alphas multiply: a text at 0.1 under a tint of 0.1 comes to 0.01 and is left out.
        if (!text || text->GetText().empty() || placement.tint.a * text->Style().color.a < kInvisible) return;
        if (placement.Bounds().Within(placement.clip).IsEmpty()) return;
        const TextLayout& layout = text->Layout();
        std::set<float> baselines;
        // Letters of one line share a pen height, so the number of distinct heights is the number
        // of lines.
        for (const auto& placed : layout.letters) baselines.insert(placed.pen.y);
        texts.push_back({WithoutTags(text->GetText()), layout.fits, layout.size, text->Style().size, baselines.size()});
    });
    return texts;
}

std::vector<std::string> VisiblePictures() {
    std::vector<std::string> pictures;
    WalkCanvases([&](GameObject& object, const Placement& placement) {
        auto* image = object.Get<Image>();
        if (!image || !image->sprite || placement.tint.a * image->color.a < kInvisible) return;
        // A picture scrolled wholly out of its clip is not visible, though it is still part of the
        // walk.
        if (placement.Bounds().Within(placement.clip).IsEmpty()) return;
        pictures.push_back(image->sprite.Path());
    });
    return pictures;
}

}  // namespace ui

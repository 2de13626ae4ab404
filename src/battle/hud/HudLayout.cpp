/*
 * Builds the battle's two canvases and the full-size parents in them; `enemy` hangs inside `top`,
 * so the notch padding moves both.
 */
#include "battle/hud/HudLayout.h"

#include "platform/ui/Canvas.h"
#include "theme/Layers.h"
#include "theme/SmartTopPadding.h"

namespace HudLayout {

Regions CreateRegions() {
    GameObject& hud = ui::Canvas::Create("Hud", theme::Layer::Scene);
    GameObject& field = hud.AddChild(Box::Fill(), "Field");
    GameObject& top = hud.AddChild(Box::Fill(), "Top");
    top.Add<SmartTopPadding>();
    GameObject& enemy = top.AddChild(Box::Fill(), "Enemy");
    GameObject& bottom = hud.AddChild(Box::Fill(), "Bottom");
    GameObject& popups = ui::Canvas::Create("Popups", theme::Layer::Popups);
    // Goes by the order of the fields in `Regions`: all are GameObject references, so a swap would
    // still compile.
    return {field, top, enemy, bottom, popups};
}

}  // namespace HudLayout

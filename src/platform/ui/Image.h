#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Element.h"

namespace ui {

// A picture in a box. Without a sprite it shows nothing.
class Image : public Element {
public:
    // Contain shows all of the picture, Cover fills all of the box; both keep the proportions.
    enum class Fit { Contain, Cover, Stretch };
    enum class Fill { Rightwards, Upwards };

    explicit Image(Sprite picture = {}, Color tint = kWhite) : sprite(picture), color(tint) {}

    Sprite sprite;
    Color color;
    Fit fit = Fit::Contain;
    // Only this share of the picture is shown.
    float fillAmount = 1;
    Fill fill = Fill::Rightwards;
    // Above 0: a rim of this many design pixels keeps its size while the middle stretches over the box.
    float nineSlice = 0;
    // Adds its light to what lies beneath.
    bool additive = false;

    // Gives the box the picture's natural size.
    void SetNativeSize() { Object().size = sprite.Size(); }

    void Draw(Painter& painter, Vec2 size) override;

private:
    int lastPixels_ = 0;
};

Image& AddImage(GameObject& parent, const Box& box, Sprite sprite = {}, Color color = kWhite);

}  // namespace ui

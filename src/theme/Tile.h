#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Forward.h"

namespace theme {

// A framed picture: an item, an accessory or a material in a square box, a unit in a square or an upright one.
class Tile : public Component {
public:
    void ShowItem(int itemId, int rarity);
    void ShowOrb(int orbId, int rarity);
    // Anything else, in an item's frame.
    void ShowPicture(Sprite picture, int rarity = 0);
    // With its rarity's frame and its element's mark.
    void ShowUnit(int unitId);
    // A free slot; one that can be filled shows a plus.
    void ShowEmpty(bool fillable);

    ui::Image& Picture() const { return *picture_; }

private:
    friend Tile& AddTile(GameObject& parent, const Box& box);

    bool IsUpright() const;

    ui::Panel* back_ = nullptr;
    ui::Image* picture_ = nullptr;
    ui::Image* frame_ = nullptr;
    ui::Image* mark_ = nullptr;
};

Tile& AddTile(GameObject& parent, const Box& box);

// A row of stars, as high as its box and centred in it.
class Stars : public Component {
public:
    // Stars 0 to `rarity` are lit; the others are dark, or left out.
    void Show(int rarity, bool withUnlit = true);

private:
    friend Stars& AddStars(GameObject& parent, const Box& box, int count);

    std::vector<ui::Image*> stars_;
};

Stars& AddStars(GameObject& parent, const Box& box, int count);

}  // namespace theme

#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "state/records/OrbRecord.h"
#include "theme/Forward.h"

// The chest that magic stones buy. It makes an accessory and stores it at once, then hammers the chest open and shows
// what was in it: the higher the chest's level, the finer the chest and the more glows behind it. Checking and taking
// the stones, and finding a free slot, is the business of whoever opens it.
class GetItemEffectWindow : public Behaviour {
public:
    static constexpr int kStonesPerAccessory = 100;
    static constexpr int kTopChestLevel = 3;

    // What one of the two buttons at the end does, and the name of its control.
    struct Action {
        std::string operation;
        std::function<void()> run;
    };
    // On a canvas of its own, above all windows. Hiding it is safe at any moment.
    static GetItemEffectWindow& Build(Action buyAgain, Action close);

    // Rolls a chest, stores its accessory and reveals it. Opening it again while it reveals starts afresh.
    void OpenWindow();
    // 0 to kTopChestLevel; a higher chest holds a rarer accessory.
    static int GetChectBoxLevel();

    // Called when the reveal has ended, for the shop that opened the chest.
    std::function<void()> onRevealed;

private:
    friend class GetItemEffectWindowLayout;
    static constexpr int kStars = 6;

    void OnHide() override;
    void ShowKajiya();
    void SwingHammer(bool down);
    void ShowPlateByIndex();
    void OpenChest();
    Routine DoGatya();

    std::array<GameObject*, kStars> starobj{};
    GameObject* plate_ = nullptr;
    GameObject* resultEffect_ = nullptr;
    ui::Image* chestBox = nullptr;
    std::array<Sprite, 2> chectSprite;  // the rolled chest at rest and struck
    Sprite openChest_;
    GameObject* hammer_ = nullptr;  // turns about the grip
    GameObject* prize_ = nullptr;   // the accessory, risen out of the open chest in a glow of its rarity
    ui::Image* prizePicture_ = nullptr;
    ui::Image* prizeGlow_ = nullptr;
    Vec3 prizeRest_{0};
    std::array<GameObject*, kTopChestLevel> effectObj{};
    GameObject* restartButton = nullptr;
    GameObject* butonnObj = nullptr;
    std::array<ui::Text*, 2> text{};
    theme::Tile* icon_ = nullptr;

    OrbRecord itemData;
    bool tonkan = false;
};

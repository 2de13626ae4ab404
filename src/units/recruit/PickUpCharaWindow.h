#pragma once

#include <array>
#include <functional>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

class UnitProfile;

// Two featured units of the tavern, how many of each rarity the player has, and a closer look at either.
class PickUpCharaWindow : public Behaviour {
public:
    static PickUpCharaWindow& Build(GameObject& canvas, std::function<void()> close);

    void OpenWindow();
    void ShowPickUpUnitButton(int num);
    void ClosePickUpUnitDetealWindow();

private:
    friend class PickUpCharaWindowLayout;
    static constexpr int kFeatured = 2;

    void ShowGetUnit(int buttonNum);

    std::array<int, kFeatured> pickUpCharaUnitID{};
    std::array<ui::Image*, kFeatured> pickUpCharaSprite{};
    std::array<ui::Text*, kFeatured> name{};
    ui::Text* GetUnitCountText = nullptr;
    GameObject* pickUpUnitWindow = nullptr;

    GameObject* pickUpUnitDetealWindow = nullptr;
    ui::Image* unitDetealUnitSprite = nullptr;
    UnitProfile* profile_ = nullptr;
};

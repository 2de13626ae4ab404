#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

// One offer of the gem shop: a material, how many, and the gems it costs.
class GemShopPlate : public Component {
public:
    int tmpID = 0;

    void ShowPlate(int id);
    // Pays and stores the materials in one go, or answers with a toast and changes nothing.
    void GetButton();

private:
    friend class GemShopWindow;

    ui::Image* picture_ = nullptr;
    ui::Text* name_ = nullptr;
    ui::Text* description_ = nullptr;
    theme::Button* price_ = nullptr;
    ui::Text* quantity_ = nullptr;
};

// Gems buy the stones that strengthen equipment and the materials that strengthen gears.
class GemShopWindow : public Component {
public:
    // The offers that the shop makes: the rows of the shop table that name a material of their own.
    static constexpr int kOffers = 6;

    static GemShopWindow& Build(GameObject& parent, const Box& box);
    // True when the row was bought.
    static bool Buy(int row);

    void OpenWindow();

private:
    std::vector<GemShopPlate*> gemShopPlates;
};

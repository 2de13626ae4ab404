#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

class GiaKyoukaWindow;

// One gear in the gear window: its picture and level, whether it is worn in the deck in use, ready to strengthen
// or still locked, and its two buttons.
class GiarIcon : public Component {
public:
    int id = 0;
    int pos = -1;  // its slot in the deck in use

    void ShowGiarIcon();
    void EquipeButton();
    void KyoukaButton();

private:
    friend class GiarWindowLayout;

    ui::Text* levelText = nullptr;
    GameObject* checkMark = nullptr;
    theme::Button* equipButton_ = nullptr;
    theme::Button* kyoukaButton_ = nullptr;
    GameObject* upGreadMArk = nullptr;
    GameObject* unlockMark = nullptr;
    ui::Text* unlockText = nullptr;
};

// The gears: which are worn in each gear deck, and the way to strengthen each.
class GiarWindow : public Behaviour {
public:
    static GiarWindow& Build(GameObject& canvas, std::function<void()> close);

    void OpenWindow();
    void ShowDeckButton();
    void DeckChange(int deckNum);

    // Runs after every strengthening, for the blacksmith's badges.
    std::function<void()> onStrengthened;
    GiaKyoukaWindow* giaKyoukaWindow = nullptr;

private:
    friend class GiarWindowLayout;

    std::vector<GiarIcon*> GiarIcons;
    ui::Text* totalLEvelText = nullptr;
    ui::Text* equipeNum = nullptr;
    std::vector<theme::Button*> deckButton;
};

// Strengthens one gear by a level with materials.
class GiaKyoukaWindow : public Behaviour {
public:
    static GiaKyoukaWindow& Build(GameObject& canvas, std::function<void()> close);

    void OpenWindow(int id);
    void DoButton();

    // The gear window, which is shown again with the new level.
    std::function<void()> onStrengthened;

private:
    friend class GiaKyoukaWindowLayout;
    static constexpr int kLines = 3;

    struct MaterialLine {
        GameObject* row;
        ui::Image* picture;
        ui::Text* name;
        ui::Text* count;
    };

    theme::Button* doButton = nullptr;
    ui::Text* itemName = nullptr;
    ui::Image* iconSprite = nullptr;
    std::array<ui::Text*, 6> paramText{};  // effect now and after, shots now and after, level now and after
    std::array<MaterialLine, kLines> sozaiItemObj{};
    int tmpID = 0;
};

#pragma once

#include <array>
#include <functional>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

class GetItemEffectWindow;
class GiarWindow;
namespace theme {
class CountBadge;
}

// The blacksmith's shop: magic stones become accessories, materials strengthen gears, and worn-out equipment is
// dismantled. The badges say how much of that the player could do right now.
class BlackSmithWindow : public Behaviour {
public:
    static constexpr int needGatyapoint = 100;  // Magic stones for one accessory.

    // Closing and the dismantle panel are the home screen's business. `homeBadge` is on the home menu's button.
    struct Plan {
        std::function<void()> close;
        std::function<void()> openDismantle;
        Handle<theme::CountBadge> homeBadge;
    };
    static BlackSmithWindow& Build(GameObject& canvas, Plan plan);

    void OpenWindow();
    void ShowTextWindow();
    // The stones in hand, then the badges.
    void ShowHaveGatyaPointWindow();
    void CheckKajiyaBage();

    // The accessory button: refused while crafting is locked, when no accessory fits or stones are short.
    void GetAccesaryButton();
    // Pays for one more accessory from the chest's own button.
    void GetOrbButton();
    void CloseGetOrbWindow();
    void OpenGiarWindow();
    void CloseGiarWindow();

    // The blacksmith and his counter, which make way while the guide talks.
    std::array<Handle<GameObject>, 2> hideObj;

private:
    friend class BlackSmithWindowLayout;

    bool MayCraft();
    void Craft();

    Plan plan_;
    ui::Text* unitText = nullptr;
    GameObject* textWindow = nullptr;
    GameObject* unit = nullptr;
    ui::Text* orbGatyaPoint = nullptr;
    std::array<theme::Button*, 2> shopButtons_{};      // accessories, gears
    std::array<ui::Text*, 2> shopHints_{};             // what each does, or what opens it
    std::array<Handle<theme::CountBadge>, 2> bageObj;  // accessories, gears; the total is on the home menu
    GetItemEffectWindow* getItemEffectWindow = nullptr;
    GiarWindow* giarWindow_ = nullptr;
};

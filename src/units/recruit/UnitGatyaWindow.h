/*
 * Declares the door window, whose private parts UnitGatyaWindowLayout fills in and whose rounds
 * start from StartGetPark once Build has returned it.
 */
#pragma once

#include <array>
#include <functional>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"
#include "units/recruit/DoorRules.h"

class UnitProfile;

// The tavern's back door: three knocks open it, and a recruit steps out.
class UnitGatyaWindow : public Behaviour {
public:
    // `close` runs after the window has hidden itself, and may be empty.
    static UnitGatyaWindow& Build(GameObject& canvas, std::function<void()> close);

    void StartGetPark();
    void StartGatyaAnimation();
    void DoorTap();
    void DoRenzokuGatyaButton();
    void CloseGatyaWindow();

private:
    friend class UnitGatyaWindowLayout;
    static constexpr int kKnocks = 3;

    void StartAnimation();
    void EndUnitAnimation();
    void ShowGetUnit();
    void ShowPayment();
    void OnHide() override;

    std::function<void()> close_;
    std::array<GameObject*, 2> wings_{};
    GameObject* light_ = nullptr;
    GameObject* shaine = nullptr;
    ui::Image* GetUnitSprite = nullptr;
    GameObject* tapText = nullptr;
    ui::Text* payment_ = nullptr;
    GameObject* unitDetealWindow = nullptr;
    UnitProfile* profile_ = nullptr;
    GameObject* newMark = nullptr;
    GameObject* levelUpObj = nullptr;
    GameObject* renzokuButton = nullptr;

    // Set by StartAnimation and read again by the delayed reveal, so it must not change in
    // between.
    Door::Draw draw_;
    int gatyaTapCount = 0;
    // Up from a successful draw until the result panel appears; DoorTap ignores taps meanwhile.
    bool openGatyaFlg = false;
};

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/ui/Area.h"

class Tween;
namespace ui {
class Image;
class Text;
}  // namespace ui

// The Fate Slot: three reels over the field that pour objects onto it. Each slot coin puts a spin in stock, and the
// spins in stock run one after another. Two equal reels pay a few objects, three pay many, and the reels are more
// likely to match the higher the expectation that the first reel draws.
class SlotScript : public Behaviour {
public:
    static constexpr int kReels = 3;
    static constexpr int kStockLamps = 5;
    static constexpr int kExpectationLamps = 4;

    // Hidden, in a canvas of its own.
    static SlotScript& Create();

    // Puts a spin in stock, and starts a series when none is running.
    void SetSlotCoin();
    // Ends the series without paying.
    void StopSlot();

    int Stock() const { return slotCount; }
    bool IsSpinning() const { return slotPlayFlg; }
    // While the machine shows: what it covers at its full size, with the result that hangs below it.
    std::optional<ui::Area> Covers() const;

private:
    friend struct SlotLayout;

    void StartSlot();
    void DoSlot();
    Routine SlotLoop();
    int RollSymbol(int previous) const;
    void SetSlotId();
    void SlotEnsyutu();
    void EndSlot1();
    void EndSlot2();
    void EndSlot3();
    int RollFollower(int copyChance) const;
    void ShowReel(int reel);
    void PlayPulseEffect(int pulseCount);
    void DoSlotEff();
    void Close();
    void HideSlot();
    void ShowSlotStock();

    std::array<bool, kReels> slotEnableFlg{};
    std::array<int, kReels> spriteCount{};
    std::array<int, kReels> slotID{};
    int slotCount = 0;
    bool slotPlayFlg = false;
    bool reachFlg = false;
    int kitaitiGloopID = 0;
    int tmpSlotID = -1;
    int num = 0;

    // The look, made by SlotLayout.
    std::array<ui::Image*, kReels> slotImage{};
    std::array<GameObject*, kReels> flash{};
    std::array<ui::Image*, kStockLamps> slotStockImage{};
    std::array<GameObject*, kExpectationLamps> slotPats{};
    GameObject* slotWindow = nullptr;
    ui::Text* slotText = nullptr;
    Handle<Tween> open_;
    Handle<Tween> pulse_;
};

/*
 * Runs each spin as a chain of named delayed calls. SetSlotCoin adds to slotCount and starts a
 * series if none is running; DoSlot takes one spin from the stock, sets the pictures rolling and
 * schedules the choice of symbol and the first stop. EndSlot1, EndSlot2 and EndSlot3 each stop a
 * reel and schedule the next step, and DoSlotEff pays, then calls DoSlot again or closes the
 * machine. slotPlayFlg is set by DoSlot and cleared by DoSlotEff, which keeps a coin from starting
 * a second chain. slotID holds the results, spriteCount only the pictures rolling past.
 */
#include "field/slot/SlotScript.h"

#include <fmt/format.h>

#include "battle/hud/GameView.h"
#include "data/GameData.h"
#include "data/ids/ObjectId.h"
#include "data/ids/Upgrade.h"
#include "field/objects/CoinManager.h"
#include "guide/TyutorealControoler.h"
#include "home/sound/SoundController.h"
#include "platform/core/Random.h"
#include "platform/render/world/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"
#include "theme/Motion.h"

namespace {

using GP = GlobalParam;

constexpr int kSlotGuide = 10;
constexpr int kCostRisePerSeries = 20;
// These symbols are row numbers in SlotData, so they have to follow any reordering of that table.
constexpr int kOrbSymbol = 13;
constexpr int kChestSymbol = 6;
constexpr int kOrbStandIns = 7;  // without the upgrade that opens orbs, the first reel shows one of the first seven
constexpr float kStep = 0.05f, kReachStep = 0.2f;
// Counted from the start of a spin, the symbol is chosen at 0.5 s and the reels stop at 1, 1.5 and
// 2 s, or at 3.5 s for the third after a reach. The choice has to come before the first stop,
// which shows slotID[0].
constexpr float kFirstSymbolAt = 0.5f, kFirstStopAt = 1, kBetweenStops = 0.5f, kReachWait = 2;
constexpr float kPayoutAfterWin = 1, kPayoutAfterBust = 0.5f, kHideAfter = 0.5f, kRetryStart = 1;
constexpr int kReachPulses = 5;
constexpr float kFringePeak = 0.6f, kFringeRise = 0.25f, kFringeFall = 0.4f;
constexpr Color kLit = Color::Hex(0xffd84a);
constexpr Color kUnlit = Color::Hex(0x3a3458);

bool IsOver() {
    return GP::nowStep == STEP::GAMEOVER || GP::nowStep == STEP::GAMECLEAR;
}

void Play(int sound) {
    if (SoundController* controller = Hub().soundController) controller->SoundPlay(sound);
}

int Symbols() {
    return GameData::SlotData.Rows();
}

Sprite SymbolPicture(int symbol) {
    return fmt::format("Slot/Slot_{}", symbol);
}

}  // namespace

void SlotScript::SetSlotCoin() {
    // A coin that arrives with five spins in stock adds nothing.
    slotCount = std::min(slotCount + 1, kStockLamps);
    ShowSlotStock();
    if (!IsOver() && !slotPlayFlg) StartSlot();
}

void SlotScript::StartSlot() {
    if (IsOver() || slotPlayFlg) {
        CancelInvoke("StartSlot");
        Invoke("StartSlot", kRetryStart, [this] { StartSlot(); });
    } else {
        // Rises once for a series, however many spins it has, because DoSlotEff goes straight to
        // DoSlot for the later ones.
        GP::slotCoinMaxCount += kCostRisePerSeries;
        // A machine that is just closing still has a hide pending, which would switch off the new
        // series.
        CancelInvoke("HideSlot");
        Play(Sfx::SlotStart);
        SetActive(true);
        if (open_) open_->Restart();
        DoSlot();
    }
    if (!Saved::GuideSeen(kSlotGuide) && Hub().tyutorealControoler) Hub().tyutorealControoler->CallShowText(kSlotGuide);
}

void SlotScript::DoSlot() {
    slotWindow->SetActive(true);
    slotText->Object().SetActive(false);
    slotEnableFlg = {};
    for (int& picture : spriteCount) picture = Random::Range(0, Symbols());
    StopRoutine("SlotLoop");
    StartRoutine("SlotLoop", SlotLoop());
    Invoke("SetSlotId", kFirstSymbolAt, [this] { SetSlotId(); });
    Invoke("EndSlot1", kFirstStopAt, [this] { EndSlot1(); });
    slotPlayFlg = true;
    // The stock is at least one here: SetSlotCoin adds its coin before starting, and DoSlotEff
    // tests the count.
    --slotCount;
    ShowSlotStock();
}

Routine SlotScript::SlotLoop() {
    while (true) {
        for (int reel = 0; reel < kReels; ++reel) {
            // A stopped reel keeps the result that ShowReel gave it, while the others roll on.
            if (!slotEnableFlg[reel]) slotImage[reel]->sprite = SymbolPicture(spriteCount[reel]);
        }
        for (int& picture : spriteCount) picture = (picture + 1) % Symbols();
        Play(Sfx::SlotSpin);
        co_await WaitSeconds(reachFlg ? kReachStep : kStep);
    }
}

// Walks the running sum of the weights until it passes r. With weights 300 and 200 first, an r of
// 299 gives symbol 0 and 300 gives symbol 1. If the weights add up to r or less, the previous
// symbol is returned.
int SlotScript::RollSymbol(int previous) const {
    const int r = Random::Range(0, 1000);
    int sum = 0;
    for (int symbol = 0; symbol < Symbols(); ++symbol) {
        sum += GameData::SlotData[symbol][SlotCol::Weight];
        if (sum > r) return symbol;
    }
    return previous;
}

void SlotScript::SetSlotId() {
    slotID[0] = RollSymbol(slotID[0]);
    // Replaced before the expectation is drawn, so the level comes from the group of the symbol
    // that will be shown.
    if (slotID[0] == kOrbSymbol && !Saved::HasUpgrade(Upgrade::ChallengeUnlock)) {
        slotID[0] = Random::Range(0, kOrbStandIns);
    }
    const auto& weights = GameData::SlotKitaitiGloopDatas[GameData::SlotData[slotID[0]][SlotCol::Group]];
    const int r = Random::Range(0, 1000);
    int sum = 0;
    for (int level = 0; level < weights.Columns(); ++level) {
        sum += weights.cells[level];
        // The level picks the row of copy chances for the other two reels. If no sum passes r, the
        // level of the last spin stays.
        if (sum > r) {
            kitaitiGloopID = level;
            break;
        }
    }
    SlotEnsyutu();
}

// Levels 2 to 4 light two, three or four lamps; the others keep their secret.
void SlotScript::SlotEnsyutu() {
    constexpr int kFirstShown = 2, kLastShown = 4;
    if (kitaitiGloopID < kFirstShown || kitaitiGloopID > kLastShown) return;
    for (int lamp = 0; lamp <= kitaitiGloopID - 1 && lamp < kExpectationLamps; ++lamp) {
        slotPats[lamp]->SetActive(true);
        theme::Pop(*slotPats[lamp]);
    }
    Play(kitaitiGloopID == kFirstShown ? Sfx::SlotPair : Sfx::SlotBigMatch);
}

void SlotScript::ShowReel(int reel) {
    // Set before the picture, so that SlotLoop no longer writes to this reel. slotID[reel] must
    // already hold the result.
    slotEnableFlg[reel] = true;
    slotImage[reel]->sprite = SymbolPicture(slotID[reel]);
    theme::Pop(slotImage[reel]->Object());
    Play(Sfx::SlotReelStop);
}

void SlotScript::EndSlot1() {
    ShowReel(0);
    Invoke("EndSlot2", kBetweenStops, [this] { EndSlot2(); });
}

// A follower copies the first reel by the expectation's chance; a rolled chest or orb becomes a coin while more boxes
// have dropped than the run allows.
int SlotScript::RollFollower(int copyChance) const {
    // The chance is in percent: 30 copies on rolls 0 to 29. The reels match more often than that,
    // since the free roll below can also land on the first reel's symbol.
    if (Random::Range(0, 100) < copyChance) return slotID[0];
    const int symbol = RollSymbol(slotID[0]);
    const bool boxes = symbol == kChestSymbol || symbol == kOrbSymbol;
    // A copy has already returned above, so this limit does not stop a chest on the first reel
    // from being matched.
    return boxes && GP::dropTorejyarBoxNum > GP::dropTorejyarBoxMaxNum ? 0 : symbol;
}

void SlotScript::EndSlot2() {
    slotID[1] = RollFollower(GameData::SlotTyuusennDatas[kitaitiGloopID][SlotCopyCol::SecondReel]);
    ShowReel(1);
    if (slotID[1] == slotID[0]) {
        Invoke("EndSlot3", kReachWait, [this] { EndSlot3(); });
        // Slows SlotLoop from 0.05 s to 0.2 s a picture while the third reel is awaited.
        reachFlg = true;
        PlayPulseEffect(kReachPulses);
        Play(Sfx::SlotReach);
    } else {
        Invoke("EndSlot3", kBetweenStops, [this] { EndSlot3(); });
    }
}

void SlotScript::EndSlot3() {
    slotID[2] = RollFollower(GameData::SlotTyuusennDatas[kitaitiGloopID][SlotCopyCol::ThirdReel]);
    ShowReel(2);
    const auto& [a, b, c] = slotID;
    const auto& data = GameData::SlotData;
    float payAfter = kPayoutAfterWin;
    slotText->Object().SetActive(true);
    // Tested before the pair, whose condition three equal reels would also meet.
    if (a == b && b == c) {
        tmpSlotID = a;
        num = data[a][SlotCol::TriplePayout];
        for (GameObject* light : flash) light->SetActive(true);
        slotText->SetText("Excellent!");
        theme::Pop(slotText->Object());
        Play(Sfx::SlotBigResult);
    } else if (a == b || a == c || b == c) {
        // If the first reel is in no pair, the pair is b and c: 4, 7, 7 gives 7 and lights the
        // last two reels.
        tmpSlotID = a == b || a == c ? a : b;
        num = data[tmpSlotID][SlotCol::PairPayout];
        for (int reel = 0; reel < kReels; ++reel) flash[reel]->SetActive(slotID[reel] == tmpSlotID);
        slotText->SetText("HIT");
        theme::Pop(slotText->Object());
        Play(Sfx::SlotResult);
    } else {
        // Tells DoSlotEff to pay nothing; num still holds an earlier value.
        tmpSlotID = -1;
        slotText->SetText("Bust");
        payAfter = kPayoutAfterBust;
    }
    reachFlg = false;
    StopRoutine("SlotLoop");
    Invoke("DoSlotEff", payAfter, [this] { DoSlotEff(); });
}

void SlotScript::PlayPulseEffect(int pulseCount) {
    Camera* camera = Camera::Main();
    if (!camera) return;
    if (pulse_) pulse_->Kill();
    // The tween outlives this call, so it goes through a handle and writes nothing once the camera
    // is gone.
    Handle<Camera> lens = camera;
    const auto fringe = [lens](double amount) {
        if (lens) lens->colorFringe = static_cast<float>(amount);
    };
    pulse_ = Tween::On(Object())
                 .Value(0, kFringePeak, kFringeRise, Ease::OutQuad, fringe)
                 .Then()
                 .Value(kFringePeak, 0, kFringeFall, Ease::InQuad, fringe)
                 .Loops(pulseCount);
}

void SlotScript::DoSlotEff() {
    const int bonus =
        Saved::UpgradeLevel(Upgrade::SlotReward) * GameData::MusouPowerData[Upgrade::SlotReward][UpgradeCol::PerLevel];
    // Whole-number percent, rounded down: with a bonus of 15, a payout of 7 gains 105 / 100 = 1,
    // and one of 6 gains nothing.
    num += num * bonus / 100;
    if (tmpSlotID != -1) {
        const auto& row = GameData::SlotData[tmpSlotID];
        CoinManager& spawner = *Hub().coinManager;
        const int point = row[SlotCol::DropPoint];
        // The Object column holds either a marker for a mixture or the id of a single object.
        switch (row[SlotCol::Object]) {
            case SlotPayout::CoinMix: spawner.RandomInstanceObj(CoinManager::MixedCoins, point, num); break;
            case SlotPayout::HarmfulMix: spawner.RandomInstanceObj(CoinManager::DarkObjects, point, num); break;
            default: spawner.InstanceObj(row[SlotCol::Object], point, num); break;
        }
        GameView::InstanceEff(row[SlotCol::Effect], row[SlotCol::EffectAnchor]);
    }
    // Five pulses of 0.65 s last 3.25 s, but the payout comes 3 s after the reach. The tween can
    // still be running, and killing it alone would leave the fringe partly on.
    if (pulse_) pulse_->Kill();
    if (Camera* camera = Camera::Main()) camera->colorFringe = 0;
    slotPlayFlg = false;
    for (GameObject* light : flash) light->SetActive(false);
    for (GameObject* lamp : slotPats) lamp->SetActive(false);
    if (slotCount > 0) return DoSlot();
    Close();
}

void SlotScript::StopSlot() {
    // Each of these steps schedules the next, so cancelling the pending one ends the chain before
    // it pays.
    for (const char* call : {"EndSlot1", "EndSlot2", "EndSlot3", "DoSlotEff"}) CancelInvoke(call);
    if (IsShown()) Close();
}

void SlotScript::Close() {
    if (open_) open_->PlayBackwards();
    CancelInvoke("HideSlot");
    // The wait of 0.5 s lets the 0.3 s opening tween finish running backwards before the machine
    // disappears.
    Invoke("HideSlot", kHideAfter, [this] { HideSlot(); });
}

void SlotScript::HideSlot() {
    SetActive(false);
    slotWindow->SetActive(false);
    slotText->Object().SetActive(false);
}

void SlotScript::ShowSlotStock() {
    for (int lamp = 0; lamp < kStockLamps; ++lamp) slotStockImage[lamp]->color = lamp < slotCount ? kLit : kUnlit;
}

/*
 * Rolls the shown gold and gems towards the amounts in GlobalParam, one step a frame, and
 * computes, shows and announces battle power. tmpGold and tmpGem hold the figures on screen,
 * tmpBattlePower the power last taken note of. SetBattlePower sets that baseline silently, while
 * ShowBattlePowe compares against it, moves it and announces the change.
 */
#include "home/purse/GoldCounter.h"

#include "data/ids/MissionId.h"
#include "home/sound/SoundController.h"
#include "state/Arithmetic.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"
#include "state/rules/PartyRules.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

namespace {

// Both caps are a 5 followed by zeros, the form RollStep's steps take, so a growing step stops
// exactly on them.
constexpr int64_t kLargestGoldStep = 50'000'000;
constexpr int64_t kLargestGemStep = 5'000;
constexpr float kPopupSeconds = 1.5f;

}  // namespace

void GoldCounter::OnStart() {
    // Starting from the real amounts keeps the figures from rolling up from zero when the header
    // appears.
    tmpGold = GlobalParam::haveGold;
    tmpGem = GlobalParam::haveGem;
    ShowAmounts();
}

void GoldCounter::OnUpdate() {
    if (tmpGold == GlobalParam::haveGold && tmpGem == GlobalParam::haveGem) return;
    tmpGold += RollStep(GlobalParam::haveGold - tmpGold, kLargestGoldStep);
    tmpGem += RollStep(GlobalParam::haveGem - tmpGem, kLargestGemStep);
    ShowAmounts();
}

// Half of the difference's leading power of ten, so that the figure never passes the amount.
int64_t GoldCounter::RollStep(int64_t difference, int64_t largestStep) {
    const int64_t distance = std::abs(difference);
    // For a distance of 1234 the step grows from 5 to 50 (5 * 20 is 100) and to 500 (50 * 20 is
    // 1000), then stops, as 500 * 20 is too much. Below 10 it is 1, so the figure lands exactly on
    // the amount.
    int64_t step = distance == 0 ? 0 : distance < 10 ? 1 : 5;
    while (step >= 5 && step < largestStep && step * 20 <= distance) step *= 10;
    return difference < 0 ? -step : step;
}

void GoldCounter::ShowAmounts() {
    goldText->SetText(GlobalParam::GetNum(tmpGold));
    GemText->SetText(std::to_string(tmpGem));
}

void GoldCounter::RefreshBattlePower() {
    // Health counts for a third: attack 100, defence 50 and health 300 give 250.
    GlobalParam::battlePower =
        SatAdd(SatAdd(GlobalParam::TotalPlayerATK, GlobalParam::PlayerDEF), GlobalParam::PlayerMaxHP / 3);
    battlePowerText->SetText(GlobalParam::GetNum(GlobalParam::battlePower));
}

void GoldCounter::SetBattlePower() {
    RefreshBattlePower();
    tmpBattlePower = GlobalParam::battlePower;
    Saved::RaiseCountTo(Key::GiftMissonProgress(MissionId::BattlePower), GlobalParam::battlePower);
}

void GoldCounter::ShowBattlePowe() {
    if (GlobalParam::togijyouFlg) return;
    GetState::GetPlayerParam();
    RefreshBattlePower();
    // The exchange hands back the old baseline and stores the new one in the same step, so a
    // change is announced only once.
    const int64_t change = GlobalParam::battlePower - std::exchange(tmpBattlePower, GlobalParam::battlePower);
    if (change == 0) return;

    const bool rose = change > 0;
    Hub().soundController->SoundPlay(rose ? Sfx::PowerUp : Sfx::PowerDown);
    const std::string words =
        LocaraizeText::Ui(UiText::CombatPower) + (rose ? " +" : " ") + GlobalParam::GetNum(change);
    Announce(LocaraizeText::Colored(words, rose ? "00ff00" : "ff0000"));
}

void GoldCounter::ShowGetItemInfo(int num, int itemID, int haveNum) {
    const Popup& popup = getItemInfo.at(num);
    popup.object->SetActive(true);
    theme::Pop(*popup.object);
    popup.icon->sprite =
        itemID >= kFirstMaterial ? theme::sozaiSprite(itemID - kFirstMaterial) : theme::normalItemsAtlas(itemID);
    popup.amount->SetText((haveNum > 0 ? "+" : "") + std::to_string(haveNum));
    // A new gain drops the pending hide and starts the time again, since Hide clears both popups
    // together.
    CancelInvoke("Hide");
    Invoke("Hide", kPopupSeconds, [this] { Hide(); });
}

void GoldCounter::Hide() {
    for (const Popup& popup : getItemInfo) popup.object->SetActive(false);
}

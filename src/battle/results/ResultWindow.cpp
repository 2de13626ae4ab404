#include "battle/results/ResultWindow.h"

#include <fmt/format.h>

#include <numeric>

#include "battle/finds/FindsWindow.h"
#include "battle/hud/GameView.h"
#include "battle/ranking/BattleStastuWindow.h"
#include "home/sound/SoundController.h"
#include "platform/ui/Text.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/hub/SettingManerger.h"
#include "state/records/Inventory.h"
#include "state/text/LocaraizeText.h"
#include "theme/Motion.h"
#include "theme/Tile.h"

using LocaraizeText::Colored;
using LocaraizeText::Label;

namespace {

constexpr std::string_view kValueColour = "ffcc00";
constexpr float kSparkReach = 420;

}  // namespace

void ResultWindow::ConfigureForMode() {
    goldAtStart_ = GlobalParam::haveGold;
    const bool tower = !GlobalParam::charengeDungeonFlg && !GlobalParam::togijyouFlg && !GlobalParam::ferverDungeonFlg;
    const bool again =
        GlobalParam::togijyouFlg || (GlobalParam::ferverDungeonFlg && Wallet::Stock(Key::BunasGatyaTcikets) > 0);
    nextFloorButton[NextFloor]->SetActive(tower && !GlobalParam::demoBattleFlg);
    nextFloorButton[RetryFloor]->SetActive(tower && !GlobalParam::demoBattleFlg);
    nextFloorButton[Again]->SetActive(again && GlobalParam::ferverDungeonFlg);
    nextFloorButton[RetryRound]->SetActive(again);
}

void ResultWindow::HideAgain() {
    nextFloorButton[Again]->SetActive(false);
    nextFloorButton[RetryRound]->SetActive(false);
}

void ResultWindow::ShowClear() {
    Show(Clear);
}

void ResultWindow::ShowDefeat() {
    Show(Defeat);
}

void ResultWindow::ShowNextRound() {
    Show(NextRound);
}

void ResultWindow::Show(Kind kind) {
    shown_ = kind;
    Fill(kind);
    windows_[kind]->SetActive(true);
    if (kind != Defeat) theme::Sparkle(*sparkFrom_[kind], kSparkReach);
}

// What the run came to, in a few lines.
void ResultWindow::Fill(Kind kind) {
    const auto& bag = GetState::getMaterialDataList;
    const int64_t damage =
        std::accumulate(GlobalParam::totalDamage.begin(), GlobalParam::totalDamage.end(), int64_t{0});
    const int64_t gold = std::max<int64_t>(GlobalParam::haveGold - goldAtStart_, 0);
    summary_[kind]->SetText(fmt::format("{}  {}\n{}  {}\n{}  {}", Label("result.gold"),
                                        Colored(GlobalParam::GetNum(gold), kValueColour), Label("result.finds"),
                                        Colored(static_cast<int64_t>(bag.size()), kValueColour), Label("result.damage"),
                                        Colored(GlobalParam::GetNum(damage), kValueColour)));
    for (int i = 0; i < kPreviewTiles; ++i) {
        theme::Tile& tile = *preview_[kind][i];
        tile.Object().SetActive(i < std::ssize(bag) && !bag[i].IsStone());
        if (!tile.Object().IsActive()) continue;
        if (bag[i].IsOrb()) {
            tile.ShowOrb(bag[i].ID, bag[i].rearty);
        } else {
            tile.ShowItem(bag[i].ID, bag[i].rearty);
        }
    }
}

void ResultWindow::HideAll() {
    for (GameObject* window : windows_) window->SetActive(false);
    shown_ = -1;
}

void ResultWindow::ShowPending(bool shown) {
    if (shown_ < 0) return;
    windows_[shown_]->SetActive(shown);
}

void ResultWindow::ShowFinds() {
    Hub().soundController->SoundPlay(Sfx::Button);
    ShowPending(false);
    finds_->OpenWindow();
}

void ResultWindow::ShowRanking() {
    ShowPending(false);
    ranking_->OpenWindow();
}

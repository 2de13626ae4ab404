/*
 * Shows one of three result windows and keeps its summary current while it stands.
 * ConfigureForMode has to run before a result is shown: it notes the gold to count from and
 * switches the exits that PlaceHomeButton later looks at. Show fills and reveals a window and
 * records its kind in `shown_`. OnUpdate and ShowPending both work on that kind, the one to
 * refresh the figures, the other to hide the window behind the finds or the ranking and bring it
 * back.
 */
#include "battle/results/ResultWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <vector>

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
    // The summary counts gold from this moment, so whatever was gained before this call is left
    // out.
    goldAtStart_ = GlobalParam::haveGold;
    const bool tower = !GlobalParam::charengeDungeonFlg && !GlobalParam::togijyouFlg && !GlobalParam::ferverDungeonFlg;
    // With togijyouFlg another go is always on offer; with ferverDungeonFlg it takes at least one
    // ticket in stock.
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
    PlaceHomeButton(kind);
    windows_[kind]->SetActive(true);
    if (kind != Defeat) theme::Sparkle(*sparkFrom_[kind], kSparkReach);
}

void ResultWindow::PlaceHomeButton(Kind kind) {
    GameObject* home = homeButton_[kind];
    if (!home) return;
    // Counts just the exits in the same row as this home button. After a clear with the next floor
    // on offer, home takes one of two columns; with no active exit beside it, the whole row. The
    // exits must therefore be switched before this runs.
    const bool alone = std::ranges::none_of(nextFloorButton, [home](const GameObject* exit) {
        return exit->Parent() == home->Parent() && exit->IsActive();
    });
    home->SetBox(ExitBox(0, alone ? 1 : 2));
}

void ResultWindow::OnUpdate() {
    if (shown_ < 0) return;
    // The text is built again only when one of the two figures has changed. `shown_` stays set
    // while the finds or the ranking cover the window, so the summary keeps up behind them too.
    if (GlobalParam::haveGold != goldShown_ || GetState::getMaterialDataList.size() != findsShown_) {
        Fill(static_cast<Kind>(shown_));
    }
}

// What the run came to, in a few lines.
void ResultWindow::Fill(Kind kind) {
    const auto& bag = GetState::getMaterialDataList;
    goldShown_ = GlobalParam::haveGold;
    findsShown_ = bag.size();
    const int64_t damage =
        std::accumulate(GlobalParam::totalDamage.begin(), GlobalParam::totalDamage.end(), int64_t{0});
    // Stops at zero in case the player now holds less gold than at the start.
    const int64_t gold = std::max<int64_t>(GlobalParam::haveGold - goldAtStart_, 0);
    summary_[kind]->SetText(fmt::format("{}  {}\n{}  {}\n{}  {}", Label("result.gold"),
                                        Colored(GlobalParam::GetNum(gold), kValueColour), Label("result.finds"),
                                        Colored(static_cast<int64_t>(bag.size()), kValueColour), Label("result.damage"),
                                        Colored(GlobalParam::GetNum(damage), kValueColour)));
    // The first few pieces of equipment found, side by side and centred, with no gap where a stone was.
    std::vector<const MaterialDataList*> shown;
    // Stones are skipped here although the count in the summary includes them. The pointers lead
    // into the bag itself, so it must not change before the tiles are filled.
    for (const MaterialDataList& find : bag) {
        if (std::ssize(shown) == kPreviewTiles) break;
        if (!find.IsStone()) shown.push_back(&find);
    }
    // Centres the row on its own length: three finds have their middle at 1 and stand at -180, 0
    // and 180; two have it at 0.5 and stand at -90 and 90.
    const float middle = (static_cast<float>(shown.size()) - 1) / 2;
    for (int i = 0; i < kPreviewTiles; ++i) {
        theme::Tile& tile = *preview_[kind][i];
        tile.Object().SetActive(i < std::ssize(shown));
        if (!tile.Object().IsActive()) continue;
        tile.Object().SetBox(PreviewTileBox(static_cast<float>(i) - middle));
        if (shown[i]->IsOrb()) {
            tile.ShowOrb(shown[i]->ID, shown[i]->rearty);
        } else {
            tile.ShowItem(shown[i]->ID, shown[i]->rearty);
        }
    }
}

void ResultWindow::HideAll() {
    for (GameObject* window : windows_) window->SetActive(false);
    // With no kind recorded, OnUpdate and ShowPending do nothing until the next result is shown.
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

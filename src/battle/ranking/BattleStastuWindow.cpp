/*
 * Builds a window with a row for each party slot and fills the rows anew at each opening.
 * OpenWindow takes the sorted list from BuildRanking, gives each entry to the row of the same
 * index and hides the rows left over. CloseWindow hides the window and then runs the callback
 * given to Build.
 */
#include "battle/ranking/BattleStastuWindow.h"

#include <algorithm>
#include <memory>

#include "battle/ranking/RankingPlate.h"
#include "data/Table.h"
#include "home/sound/SoundController.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

namespace {

constexpr float kPlateHeight = 220;
constexpr float kPlateGap = 14;

}  // namespace

BattleStastuWindow& BattleStastuWindow::Build(GameObject& canvas, std::function<void()> closed) {
    // The close button needs its callback before the window exists, so the callback holds a shared
    // handle that is filled in just below.
    auto self = std::make_shared<Handle<BattleStastuWindow>>();
    const theme::Window frame = theme::AddWindow(
        canvas, {LocaraizeText::Ui(UiText::DamageRanking), {1080, 1400}, "BattleStastuWindow.CloseWindow", [self] {
                     (*self)->CloseWindow();
                 }});
    auto& window = frame.root.Add<BattleStastuWindow>();
    *self = window;
    window.closed_ = std::move(closed);
    for (int i = 0; i < GlobalParam::kPartySize; ++i) {
        // Rows start 234 apart: at 20, 254, 488 and so on.
        const float y = 20 + (kPlateHeight + kPlateGap) * static_cast<float>(i);
        window.rankingPlate_[i] = &RankingPlate::Build(frame.body, Box::TopBand(y, kPlateHeight, 24), i);
    }
    frame.root.SetActive(false);
    return window;
}

std::vector<RankingDataList> BattleStastuWindow::BuildRanking() {
    std::vector<RankingDataList> ranking;
    for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) {
        if (GlobalParam::PartyUnitID[slot] == kNone) continue;
        ranking.push_back({GlobalParam::totalDamage[slot], GlobalParam::PartyUnitID[slot]});
    }
    // Stable, so units with equal damage stay in slot order.
    std::ranges::stable_sort(ranking, std::greater{}, &RankingDataList::damage);
    return ranking;
}

void BattleStastuWindow::OpenWindow() {
    Hub().soundController->SoundPlay(Sfx::Button);
    SetActive(true);
    const std::vector<RankingDataList> ranking = BuildRanking();
    // The first entry has the highest damage after sorting, and every bar is measured against it.
    const int64_t best = ranking.empty() ? 0 : ranking.front().damage;
    for (int i = 0; i < std::ssize(rankingPlate_); ++i) {
        GameObject& plate = rankingPlate_[i]->Object();
        plate.SetActive(i < std::ssize(ranking));
        if (i < std::ssize(ranking)) rankingPlate_[i]->ShowPlate(ranking[i].unitID, ranking[i].damage, best);
    }
}

void BattleStastuWindow::CloseWindow() {
    Hub().soundController->SoundPlay(Sfx::Close);
    SetActive(false);
    if (closed_) closed_();
}

/*
 * Hands each find straight on to the popup that the layout has stored in findPopup_, so the view
 * must be built first.
 */
#include "battle/finds/FindPopup.h"
#include "battle/hud/GameView.h"

void GameView::ShowGetItem(const ItemRecord& itemData, int res) {
    findPopup_->ShowItem(itemData, res);
}

void GameView::ShowGetItem(const OrbRecord& itemData, int res) {
    findPopup_->ShowOrb(itemData, res);
}

void GameView::GetSozaiWindow(int id) {
    findPopup_->ShowMaterial(id);
}

void GameView::ShowGetItemInfo(int id, int64_t num) {
    findPopup_->ShowGain(id, num);
}

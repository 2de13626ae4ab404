/*
 * Reaches the coin manager and the HUD through the hub; Drop does nothing without a manager or
 * with a count of zero or less.
 */
#include "battle/combat/Fighting.h"

#include "battle/hud/GameView.h"
#include "field/objects/CoinManager.h"

namespace Fighting {

void Drop(int kind, int point, int count) {
    if (CoinManager* manager = Hub().coinManager; manager && count > 0) manager->InstanceObj(kind, point, count);
}

GameView* View() {
    return Hub().gameView;
}

}  // namespace Fighting

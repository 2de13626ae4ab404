/*
 * Holds the sums and the battle calls for hurting and healing the party. Without a battle in the
 * hub, HurtParty and CoinHeal do nothing.
 */
#include "field/catcher/CatchRules.h"

#include "battle/combat/BattleFanction.h"
#include "battle/hud/GameView.h"
#include "data/GameData.h"
#include "data/ids/Upgrade.h"
#include "state/Arithmetic.h"
#include "state/GlobalParam.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"

namespace CatchRules {

int64_t TenThousandths(int64_t value, int64_t share) {
    // A value of 2000 with a share of 500 gives 100. The product saturates instead of overflowing,
    // and single precision rounds large ones.
    return ToInt64(static_cast<float>(SatMul(value, share)) / 10000.f);
}

void HurtParty(int64_t damage, int popup) {
    BattleFanction* battle = Hub().battleFanction;
    if (!battle) return;
    // The damage has to be applied before CheckDefeat looks for a fall.
    battle->SetPlayerDamage(damage, false);
    battle->CheckDefeat();
    battle->ShowDamageText(damage, popup, false);
    GameView::CameraShake();
}

void CoinHeal(int tenThousandths, bool effect) {
    BattleFanction* battle = Hub().battleFanction;
    if (!battle) return;
    const int64_t h = TenThousandths(GlobalParam::PlayerMaxHP, tenThousandths);
    const int64_t perLevel = GameData::MusouPowerData[Upgrade::CatchHeal][UpgradeCol::PerLevel];
    battle->DoHeal(true, AddPercent(h, Saved::UpgradeLevel(Upgrade::CatchHeal) * perLevel), effect);
}

}  // namespace CatchRules

// What a run finds waits in its bag until the run is banked.
#include "battle/combat/BattleFanction.h"
#include "battle/combat/Fighting.h"
#include "battle/flow/GameControoler.h"
#include "battle/hud/GameView.h"
#include "data/Table.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "state/GetState.h"
#include "state/SceneNames.h"
#include "state/hub/CallSinglton.h"
#include "state/loot/DataGenerate.h"

using GP = GlobalParam;

namespace {

// The chances of the three strengthening stones, out of 100: the best from kBestStone on, the second from kGoodStone.
constexpr int kBestStone = 95;
constexpr int kGoodStone = 79;

}  // namespace

// At home the item goes straight into storage with spare and kyoukakaisuu cleared. Elsewhere it
// joins the run's bag if the finds so far plus the items already owned leave room; otherwise it is
// not kept and res stays kNone.
void BattleFanction::GetItem(int torejyarBoxRearty, int itemID, int rearty, bool restored) {
    const ItemRecord record = DataGenerate::ItemDataGenerate(torejyarBoxRearty, itemID, rearty, kNone);
    int res = kNone;
    if (Scene::Name() == SceneName::Home) {
        ItemRecord stored = record;
        stored.spare = 0;
        stored.kyoukakaisuu = 0;
        GetState::SetItemData(stored, kNone);
    } else if (GP::getItemCount + GP::haveItemNum < GP::haveMaxItemNum) {
        // The count before the increment becomes the find's number: with 3 finds so far, this one
        // gets 3 and the count becomes 4.
        res = GP::getItemCount++;
        GetState::getMaterialDataList.push_back(MaterialDataList::FromItem(record, res));
        // A restored find skips the auto-sell, which is for new finds.
        if (!restored) GameControoler::AutoItemSell(record.rearty, false);
    }
    if (GameView* view = Hub().gameView; view && itemID == kNone) view->ShowGetItem(record, res);
}

// Follows GetItem's bag branch, but with the orbs' own count and limit.
void BattleFanction::GetOrb(const OrbRecord& record, bool restored) {
    int res = kNone;
    if (GP::getOrbCount + GP::haveOrbNum < GP::haveMaxOrbNum) {
        res = GP::getOrbCount++;
        GetState::getMaterialDataList.push_back(MaterialDataList::FromOrb(record, res));
        if (!restored) GameControoler::AutoItemSell(record.rearty, true);
    }
    if (GameView* view = Fighting::View()) view->ShowGetItem(record, res);
}

void BattleFanction::GetKyouaItem() {
    const int roll = Random::Range(0, 100);
    // A roll of 95 or more gives tier 2, 79 to 94 gives tier 1, and anything lower tier 0.
    const int tier = roll >= kBestStone ? 2 : roll >= kGoodStone ? 1 : 0;
    // Stones are numbered from the item count, so they also use up the room that GetItem tests.
    GetState::getMaterialDataList.push_back(MaterialDataList::FromStone(tier, GP::getItemCount++));
}

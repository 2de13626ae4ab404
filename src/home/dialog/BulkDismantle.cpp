/*
 * Turns unprotected, unworn gear below the highest rarity into currency. Items and Orbs both
 * rebuild the shared list in GetState, walk it while adding up the yield, pay the total once
 * through Wallet, and rebuild the list so that it no longer names the slots just emptied.
 */
#include "home/dialog/BulkDismantle.h"

#include "data/ids/MaterialKind.h"
#include "platform/store/Prefs.h"
#include "state/GetState.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"
#include "state/records/ItemDataManager.h"

namespace BulkDismantle {
namespace {

constexpr int kHighestRarityKept = ItemRecord::kMaxRarity;
constexpr int kRareMaterialRarity = 4;
constexpr int kAllTabs = 0;

}  // namespace

// The list's filter counts from 0 while tab 0 means everything, so tab 1 asks for kind 0 and tab 2
// for kind 1.
Materials Items(int tab) {
    // The list is built here, for the tab asked about, and not taken from whatever window listed last.
    GetState::GetMaterialDataList(tab == kAllTabs ? kNone : tab - 1, false, kNone);
    Materials gained;
    for (const MaterialDataList& entry : GetState::haveMaterialDataList) {
        const int slot = entry.dataIndex;
        if (Saved::Flag(Key::ProtectionItem(slot)) || entry.rearty >= kHighestRarityKept) continue;
        if (!GetState::CheckAllUnitEpuipeItems(slot)) continue;
        const ItemRecord item = GetState::ItemDatas(slot);
        // The refund always splits over both materials, while the sale value goes to one by
        // rarity. With a refund of 10 and 2 and a sale value of 5, rarity 3 yields 15 common and 2
        // rare, rarity 4 yields 10 and 7.
        const auto refund = GetState::AddbunkaiItem(item.kyoukakaisuu);
        gained.common += refund[0];
        gained.rare += refund[1];
        (item.rearty < kRareMaterialRarity ? gained.common : gained.rare) += GetState::GetSellPoint(item.rearty, false);
        ItemDataManager::RemoveItemFromCache(slot);
    }
    Wallet::Add(Key::HaveBuildItem(MaterialKind::Stone), gained.common);
    Wallet::Add(Key::HaveBuildItem(MaterialKind::RareStone), gained.rare);
    GetState::GetMaterialDataList(tab == kAllTabs ? kNone : tab - 1, false, kNone);
    return gained;
}

int64_t Orbs() {
    GetState::GetOrbDataList();
    int64_t stones = 0;
    for (const MaterialDataList& entry : GetState::haveOrbDataList) {
        const int slot = entry.dataIndex;
        if (Saved::Flag(Key::ProtectionOrb(slot)) || !GetState::CheckAllUnitEpuipeOrbs(slot)) continue;
        // Read before the slot is deleted, since the payment depends on its rarity.
        const OrbRecord orb = GetState::OrbDatas(slot);
        if (orb.rearty >= kHighestRarityKept) continue;
        stones += GetState::GetSellPoint(orb.rearty, true);
        GetState::DeleteOrbData(slot);
    }
    Wallet::Add(Key::OrbGatyaPoint, stones);
    GetState::GetOrbDataList();
    return stones;
}

}  // namespace BulkDismantle

#pragma once

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/store/Prefs.h"
#include "state/GetState.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/records/ItemDataManager.h"

// A fresh process with the starter save.
class StarterSave : public testing::Test {
protected:
    static constexpr int kKatia = 4;     // fire; 13 ATK, 10 DEF, 10 HP at level 0; 673, 532, 532 at level 50
    static constexpr int kNoctar = 28;   // water
    static constexpr int kValenzo = 14;  // wind

    void SetUp() override {
        GlobalParam::Reset();
        Prefs::DeleteAll();
        Random::Seed(1);
        ItemDataManager::LoadAllItemsToCache();
        GetState::GameDataInstance();
    }

    static void SetDeck(const std::array<int, GlobalParam::kPartySize>& units) {
        for (int slot = 0; slot < GlobalParam::kPartySize; ++slot)
            Prefs::SetInt(Key::NowPartyUnitID(slot, 0), units[slot]);
    }

    // An orb's id is also its effect.
    static void WearOrb(int unit, int slot, int effect, int value) {
        Prefs::SetInt(Key::EpuipeOrb(slot, unit), GetState::SetOrbData({effect, effect, value, 0}));
    }
};

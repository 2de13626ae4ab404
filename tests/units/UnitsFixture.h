#pragma once

#include <string>

#include "state/Saved.h"
#include "state/records/ItemRecord.h"
#include "state/records/OrbRecord.h"
#include "support/GameTest.h"
#include "support/Saves.h"

// The starter party after the tutorial, with gold, some units, weapons, armour and accessories to work on.
class UnitsTest : public GameTest {
protected:
    static constexpr int kKatia = 4;  // the starter leader: a fire swordswoman
    static constexpr int kFein = 0;   // a wind swordsman, owned but in no party
    static constexpr int kSword = 0;  // slot of a rarity-3 sword
    static constexpr int kBow = 1;    // slot of a bow
    static constexpr int kArmour = 2;

    explicit UnitsTest(const Driver::Options& options = {}) : GameTest(options) {
        Saves::AfterTheTutorial();
        Saved::SetBigCount(Key::HaveGold, 1'000'000);
        Prefs::SetInt(Key::LastClearArea, 12);
        Prefs::SetInt(Key::MusouPower(21), 1);
        Prefs::SetInt(Key::PlayerLevel(kKatia), 3);
        Saved::AddUnit(kFein);
        PutItem(kSword, {.ID = 4, .ATK = 120, .rearty = 3});
        PutItem(kBow, {.ID = 19, .ATK = 200, .rearty = 5});
        PutItem(kArmour, {.ID = 57, .DEF = 40, .HP = 30, .rearty = 1});
        Prefs::SetString(Key::OrbData(0), OrbRecord{4, 4, 10, 2}.ToText());
        Prefs::SetString(Key::OrbData(1), OrbRecord{11, 11, 5, 3}.ToText());
        Prefs::SetString(Key::OrbData(2), OrbRecord{4, 4, 15, 4}.ToText());
    }

    // The game, once the home screen has settled.
    void Start() {
        game.Start();
        game.Wait(2);
    }

    static void PutItem(int slot, const ItemRecord& item) { Prefs::SetString(Key::ItemData(slot), item.ToText()); }

    static ItemRecord Item(int slot) { return *ItemRecord::Parse(Prefs::GetString(Key::ItemData(slot))); }

    void OpenDetail(int unit) {
        Press("HomeControoler.OpenUnitChangeWindow:1");
        Press("UnitIcon.Button:" + std::to_string(unit));
    }
};

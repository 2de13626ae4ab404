/*
 * Writes broken values straight into the save and checks that loading and the rules cope: a bad
 * value is read as absent, as a default or as the nearest limit. The tests go around the normal
 * setters on purpose, so anything held in memory must be loaded again before a result means
 * something. In the first two tests the stored value must also remain as it was after the read.
 */
#include <functional>

#include "StarterSave.h"
#include "data/ids/Upgrade.h"
#include "platform/core/Log.h"
#include "state/loot/DataGenerate.h"
#include "state/rules/EnemyDataBuilder.h"

namespace {

using DamagedSave = StarterSave;
using namespace GetState;

// Two fallbacks show that the default comes from the caller each time and isn't remembered from
// the first read. The second read adds no warning.
TEST_F(DamagedSave, ABadValueIsReportedOnceAndLeftAlone) {
    Prefs::SetInt(Key::Langage, 7);
    const int before = Log::Count(Log::Level::Warning);
    EXPECT_EQ(Saved::Language(LanguageIndex::English), LanguageIndex::English);
    EXPECT_EQ(Saved::Language(LanguageIndex::Korean), LanguageIndex::Korean);
    EXPECT_EQ(Log::Count(Log::Level::Warning), before + 1);
    EXPECT_EQ(Prefs::GetInt(Key::Langage), 7);
}

TEST_F(DamagedSave, UnreadableGoldIsNone) {
    for (const char* text : {"", "lots", "12.5", "-3", "99999999999999999999"}) {
        Prefs::SetString(Key::HaveGold, text);
        // A value other than 0 beforehand, so that the 0 below can only come from the load. The
        // last text has 20 digits, more than an int64_t can hold.
        GlobalParam::haveGold = 1;
        GetPlayerStatsu();
        EXPECT_EQ(GlobalParam::haveGold, 0) << text;
        EXPECT_EQ(Prefs::GetString(Key::HaveGold), text);
    }
}

TEST_F(DamagedSave, BadRecordsAreAbsent) {
    // The texts after the empty one each break a single thing, such as a missing field, a letter,
    // a number one past its range or one too large for an int, so a failure points at the check
    // that was lost.
    for (const char* text :
         {"", "4:4:14:", "4:4:x:2:", "19:4:14:2:", "4:20:14:2:", "4:4:14:6:", "4:4:99999999999:2:"}) {
        EXPECT_EQ(OrbRecord::Parse(text), std::nullopt) << text;
    }
    for (const ItemRecord& item : {ItemRecord{.ID = 176}, {.ID = -1}, {.rearty = 6}}) {
        EXPECT_EQ(ItemRecord::Parse(item.ToText()), std::nullopt) << item.ToText();
    }
    // Too many upgrades don't make the record absent: 40 is cut to 15 and the item is kept.
    EXPECT_EQ(ItemRecord::Parse(ItemRecord{.kyoukakaisuu = 40}.ToText()).value().kyoukakaisuu, 15);
}

// Slot 0 holds an unreadable record, but its worn and protected marks are still in the save under
// separate keys. If storing a new item left them there, item 57 would start out worn by kKatia and
// protected.
TEST_F(DamagedSave, ANewItemInheritsNothingFromTheDamagedOneInItsSlot) {
    Prefs::SetString(Key::ItemData(0), "3:12:");
    Prefs::SetInt(Key::EpuipeMaterial(0, kKatia), 0);
    Saved::SetFlag(Key::ProtectionItem(0));
    // The record was written behind the cache's back, so the cache has to be filled again.
    ItemDataManager::LoadAllItemsToCache();
    GetMaterialDataList(-1, true, -1);
    EXPECT_EQ(GlobalParam::haveItemNum, 0);
    EXPECT_EQ(Saved::WornItem(0, kKatia), kNone);

    // The result is the slot used: the damaged record's slot counts as free.
    EXPECT_EQ(SetItemData({.ID = 57}), 0);
    EXPECT_EQ(Saved::WornItem(0, kKatia), kNone);
    EXPECT_FALSE(Saved::Flag(Key::ProtectionItem(0)));
}

// Ids that can't be used are passed over, so a leader may stand in a later slot: here kValenzo is
// the sole member and gives the leader skill. With no usable id at all, kKatia fills slot 0.
TEST_F(DamagedSave, ThePartyStillHasALeader) {
    SetDeck({46, kValenzo, -7, -1, -1});
    GetPlayerStatsu();
    EXPECT_EQ(GlobalParam::playerNum, 1);
    EXPECT_EQ(GlobalParam::leaderSkillId, GetUnitLeaderSkillID(kValenzo));

    SetDeck({99, 99, 99, 99, 99});
    GetPlayerStatsu();
    EXPECT_EQ(GlobalParam::PartyUnitID[0], kKatia);
}

// Six kinds of garbage in three modes give 18 rounds. The expectations are bounds, not exact
// values, since all that matters is that stats, prices and loot stay usable.
TEST_F(DamagedSave, EveryRuleSurvivesGarbageUnderEveryKeyItReads) {
    std::vector<std::string> keys;
    for (const auto key : {Key::NowDeackNum, Key::NowTogijyouDeackNum, Key::AllBuffCount, Key::HaveGold, Key::Gem,
                           Key::LastClearArea, Key::CharengeDungeonLevel, Key::TogijyouRankID, Key::PlayerDeckLevel,
                           Key::BuyMusouCount, Key::SakabaLevel, Key::EnemyID}) {
        keys.emplace_back(key);
    }
    for (int upgrade = 0; upgrade < Upgrade::Count; ++upgrade) keys.push_back(Key::MusouPower(upgrade));
    keys.insert(keys.end(), {Key::PlayerLevel(kKatia), Key::UnitMaxlevel(kKatia), Key::EpuipeMaterial(0, kKatia),
                             Key::EpuipeOrb(0, kKatia), Key::NowPartyUnitID(1, 0), Key::ItemData(0), Key::OrbData(0)});
    // The float and the text also put a value of the wrong type under keys that are read as
    // integers, and the integers do the same to keys that hold text.
    const std::function<void(const std::string&)> spoilers[] = {
        [](const auto& key) { Prefs::SetInt(key, INT32_MAX); }, [](const auto& key) { Prefs::SetInt(key, INT32_MIN); },
        [](const auto& key) { Prefs::SetInt(key, 999); },       [](const auto& key) { Prefs::SetInt(key, -2); },
        [](const auto& key) { Prefs::SetFloat(key, 1e30f); },   [](const auto& key) { Prefs::SetString(key, "x:"); }};

    for (const auto& spoil : spoilers) {
        for (const std::string& key : keys) spoil(key);
        ItemDataManager::LoadAllItemsToCache();
        for (bool* mode : {&GlobalParam::bossFlg, &GlobalParam::togijyouFlg, &GlobalParam::charengeDungeonFlg}) {
            // Reset has to come before the mode is set, or it would clear the flag again. It also
            // removes the stats of the round before, so the checks below can't pass on leftovers.
            GlobalParam::Reset();
            *mode = true;
            GetPlayerStatsu();
            EnemyDataBuilder::GetEnemyID(GlobalParam::bossFlg);
            EXPECT_GT(GlobalParam::PlayerMaxHP, 0);
            EXPECT_GT(GlobalParam::EnemyHP, 0);
            EXPECT_GT(GetPlayerDamage(GlobalParam::PlayerATK[0], 0, GlobalParam::EnemyDEF, 0, 0), 0);
            EXPECT_GT(GetEnemyDamage(GlobalParam::EnemyATK), 0);
            EXPECT_GT(GetCoinValue(1), 0);
            // Zero is allowed for this price alone, because a large enough level-up discount makes
            // it free.
            EXPECT_GE(GetUnitUpGreadNeedGold(kKatia), 0);
            EXPECT_GT(GetPlayerDeckLevelUpNeedGold(), 0);
            EXPECT_GT(GetMusouPowerBuyGold(), 0);
            // A generated item is written and read back, so loot rolled from spoiled values must
            // still be within the ranges that Parse accepts.
            EXPECT_TRUE(ItemRecord::Parse(DataGenerate::ItemDataGenerate(1).ToText()));
        }
    }
}

}  // namespace

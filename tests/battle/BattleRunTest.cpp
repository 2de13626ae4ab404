/*
 * Plays tower runs in the real game: moving from room to room, being killed and resumed, the
 * result screen, and the frames in which both sides fall. StartRun writes a run into the save and
 * starts the game, which resumes it. The helpers then end fights either by requesting a step, as
 * BeatEnemy does, or through the battle code, as KillEnemy does. Both only leave a request in
 * GlobalParam, so the tests wait for the step or button that follows. The save and GlobalParam are
 * the state they share, and Prefs values meant for the resume must be set before StartRun.
 */
#include "battle/combat/BattleFanction.h"
#include "battle/skills/SkillControoler.h"
#include "data/ItemData.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/MaterialKind.h"
#include "data/ids/ObjectId.h"
#include "field/building/Pusher.h"
#include "field/catcher/CatchRules.h"
#include "field/look/FieldDimensions.h"
#include "field/objects/CoinManager.h"
#include "home/sound/SoundController.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/records/Inventory.h"
#include "state/records/MaterialDataList.h"
#include "state/records/OrbRecord.h"
#include "state/text/LocaraizeText.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

// A tower run on the first floor, which has two ordinary rooms before its boss. The run is entered as the home
// screen enters one that was left behind: at its room, with its enemy.
class BattleRunTest : public GameTest {
protected:
    // LoadGameDataFlg marks the save as holding a run, so the game goes into the battle by itself.
    // The keys must be written before game.Start. HP and barrier are stored as text.
    void StartRun(int room = 0, int floor = 0) {
        Saves::AfterTheTutorial();
        Prefs::SetInt(Key::LoadGameDataFlg, 1);
        Prefs::SetInt(Key::NowRoomID, room);
        Prefs::SetInt(Key::AreaID, floor);
        Prefs::SetString(Key::SavePlayerHP, "30");
        Prefs::SetString(Key::SavePlayerVarrider, "0");
        game.Start();
        ASSERT_TRUE(WaitUntil([] { return InStep(STEP::GAME); }));
        game.Wait(0.5);
    }

    static bool InStep(STEP step) { return Scene::Name() == "Battle" && GlobalParam::nowStep == step; }

    // As the enemy's death asks for it.
    void BeatEnemy() {
        // The last room asks for the clear and others for the next room. After a boss there is no
        // next room to wait for, so the helper returns at once and the caller waits for the result
        // itself.
        GlobalParam::nextStep = GlobalParam::bossFlg ? STEP::GAMECLEAR : STEP::BattleEnd;
        if (GlobalParam::bossFlg) return;
        // Worked out before the wait, because nowRoomID changes while the frames run.
        const int next = GlobalParam::nowRoomID + 1;
        ASSERT_TRUE(WaitUntil([next] { return InStep(STEP::GAME) && GlobalParam::nowRoomID == next; }));
    }

    // The enemy falls to a blow, between two frames, as a volley fells it.
    static void KillEnemy() {
        // HP goes to 0 first, so that the state matches a real kill when EnemyDead runs.
        GlobalParam::EnemyHP = 0;
        Hub().battleFanction->EnemyDead();
    }

    // Taking the played sounds also empties their list, so a call counts those since the last one.
    static auto DeathSounds() { return std::ranges::count(SoundController::TakePlayed(), Sfx::EnemyDefeated); }

    // Whatever hurts the party comes in the frame after the killing blow, before the room ends.
    void FallAsTheEnemyDies(const std::function<void()>& hurt) {
        // No frame runs between the kill and the hurt, so both are pending when the game next
        // looks. The hurt has to bring HP to 0 or less. The wait accepts defeat as well as the
        // next room; the test says which was right.
        KillEnemy();
        hurt();
        ASSERT_LE(GlobalParam::PlayerHP, 0);
        const int next = GlobalParam::nowRoomID + 1;
        ASSERT_TRUE(WaitUntil(
            [next] { return InStep(STEP::GAMEOVER) || (InStep(STEP::GAME) && GlobalParam::nowRoomID == next); }));
    }

    static int StoredItems() {
        int stored = 0;
        // HasKey counts as 1 or 0, so the sum is the number of slots in use.
        for (int slot = 0; slot < GlobalParam::haveMaxItemNum; ++slot) stored += Prefs::HasKey(Key::ItemData(slot));
        return stored;
    }

    // What the shelf pays into the stock: strengthening stones, rare ones, the four other materials, magic stones.
    static std::array<int, 4> Held() {
        int materials = 0;
        // Relies on the order of the kinds: those from Gear up to, but not including, Stone are
        // added into one number. A test need not know which material it was given.
        for (int kind = MaterialKind::Gear; kind < MaterialKind::Stone; ++kind)
            materials += Wallet::Stock(Key::HaveBuildItem(kind));
        return {Wallet::Stock(Key::HaveBuildItem(MaterialKind::Stone)),
                Wallet::Stock(Key::HaveBuildItem(MaterialKind::RareStone)), materials,
                Wallet::Stock(Key::OrbGatyaPoint)};
    }

    static void PutInBag(int rarity) {
        ItemRecord item;
        item.ID = 1;
        item.rearty = rarity;
        // The size before the push is the position the new entry will have. The find counter is
        // raised along with the list, since the result shows a count.
        GetState::getMaterialDataList.push_back(
            MaterialDataList::FromItem(item, static_cast<int>(GetState::getMaterialDataList.size())));
        ++GlobalParam::getItemCount;
    }
};

TEST_F(BattleRunTest, TheRoomsOfAFloorLeadToItsBossAndTheClearToTheNextFloor) {
    StartRun();
    EXPECT_TRUE(Shows("2 Remaining"));
    BeatEnemy();
    EXPECT_EQ(GlobalParam::nowRoomID, 1);
    EXPECT_TRUE(Shows("1 Remaining"));
    EXPECT_FALSE(GlobalParam::bossFlg);
    BeatEnemy();
    EXPECT_TRUE(GlobalParam::bossFlg);
    EXPECT_TRUE(Shows("Boss Battle"));

    // Counted before the find goes in, as the prepared save may hold items already.
    const int before = StoredItems();
    PutInBag(3);
    BeatEnemy();
    ASSERT_TRUE(WaitUntil([this] { return CanPress("GameControoler.BackHomeButton:1"); }));
    EXPECT_FALSE(Saved::Flag(Key::LoadGameDataFlg));
    // Floor 0 is now the last one cleared.
    EXPECT_EQ(Prefs::GetInt(Key::LastClearArea), 0);
    // The find was stored when the run ended; leaving stores it no second time.
    EXPECT_EQ(StoredItems(), before + 1);
    Press("GameControoler.BackHomeButton:1");
    ASSERT_TRUE(WaitUntil([] { return InStep(STEP::GAME) && GlobalParam::areaID == 1; }));
    EXPECT_EQ(GlobalParam::nowRoomID, 0);
    EXPECT_EQ(StoredItems(), before + 1);
    // The finds of the finished run are gone from the snapshot, so a resume on the new floor
    // cannot bring them back.
    EXPECT_EQ(Prefs::GetInt(Key::GetItemID(0)), kNone);
}

TEST_F(BattleRunTest, ARunKilledInItsSecondRoomResumesThere) {
    StartRun();
    // 17 differs from the 30 that StartRun saved. Finding it after the restart shows that entering
    // room 1 wrote a new snapshot, and that a new room does not heal.
    GlobalParam::PlayerHP = 17;
    BeatEnemy();
    const int enemy = GlobalParam::enemyID;
    // Without an enemy the comparison after the restart would prove nothing.
    ASSERT_NE(enemy, kNone);
    KillAndRestart();
    ASSERT_TRUE(WaitUntil([] { return InStep(STEP::GAME); }));
    EXPECT_EQ(GlobalParam::nowRoomID, 1);
    EXPECT_EQ(GlobalParam::PlayerHP, 17);
    EXPECT_FALSE(GlobalParam::bossFlg);
    EXPECT_TRUE(Shows("1 Remaining"));
    EXPECT_EQ(GlobalParam::enemyID, enemy);
    // The same enemy comes back, but at full HP: damage dealt before the kill is not kept.
    EXPECT_EQ(GlobalParam::EnemyHP, GlobalParam::EnemyMaxHP);
}

// A skill left ready with auto skill on is used once the fight is back; a charging one keeps its count.
TEST_F(BattleRunTest, ASkillLeftReadyIsUsedWhenTheRunResumesWithAutoSkill) {
    Prefs::SetInt(Key::AutoSkillFlg, 1);
    // A count of 0 means ready and 4 still charging. They are written before StartRun because the
    // resumed run reads them.
    Prefs::SetInt(Key::SkillChageCount(0), 0);
    Prefs::SetInt(Key::SkillChageCount(1), 4);
    StartRun(1);
    const SkillControoler& skills = *Hub().skillControoler;
    // A used skill begins charging again, so a count above 0 is the sign that it went off.
    EXPECT_TRUE(WaitUntil([&] { return skills.skillChageCount[0] > 0; }, 5));
    EXPECT_FALSE(skills.skillEnableFlg[0]);
    EXPECT_EQ(skills.skillChageCount[1], 4);
}

// A room that a kill brings back has its shelf as it was when the room began, so what a catch pays waits for the
// next room's snapshot, as the gold does.
TEST_F(BattleRunTest, WhatACatchPaysIsStoredWithTheNextRoom) {
    StartRun();
    Prefs::SetInt(Key::AutoItemSellRearty, 3);  // an ordinary box is dismantled on the spot below rarity 4
    // With the pusher still, the shelf pushes nothing more into the catcher, and the half second
    // lets what is already falling land before the stock is noted.
    Hub().pusher->paused = true;
    game.Wait(0.5);
    const std::array<int, 4> before = Held();
    const size_t finds = GetState::getMaterialDataList.size();
    // Halfway between the front of the catcher and the front edge of the shelf, so the objects
    // drop straight in.
    constexpr Vec3 kOverCatcher{(FieldDimensions::kCatcherFrontX + FieldDimensions::kFrontEdgeX) / 2, -0.1f, 0};
    for (int object : {ObjectId::TreasureBox, ObjectId::MaterialBox, ObjectId::Orb})
        Hub().coinManager->Place(object, kOverCatcher);
    game.Wait(1);
    ASSERT_EQ(GetState::getMaterialDataList.size(), finds + 1) << "the box was caught";
    EXPECT_EQ(Held(), before) << "a kill now brings the room back with the box, the material and the points";

    // Dismantling by rarity 0 to 3 gives strengthening stones; a box of rarity 4 is kept.
    constexpr std::array kDismantled{5, 10, 15, 25, 0};
    const int stones = kDismantled.at(GetState::getMaterialDataList.back().rearty);
    BeatEnemy();
    constexpr int kPointsOfAnOrbPoint = 10;
    // Everything owed arrives together as the next room begins: the stones of the box, one
    // material, and 10 points for the orb. Rare stones stay as they were.
    EXPECT_EQ(Held(), (std::array{before[0] + stones, before[1], before[2] + 1, before[3] + kPointsOfAnOrbPoint}));
    KillAndRestart();
    ASSERT_TRUE(WaitUntil([] { return InStep(STEP::GAME); }));
    // The find was in the snapshot too, so the restart neither loses nor doubles it.
    EXPECT_EQ(GetState::getMaterialDataList.size(), finds + 1);
}

// What the finds list showed before a kill, it shows after it: an orb keeps its rarity and value. A snapshot from
// before orbs were kept whole gives the rarity it held, at the table's value.
TEST_F(BattleRunTest, AResumedOrbIsTheOneThatWasFound) {
    constexpr int kOrb = 5, kRarity = 3;
    const int kind = ItemData::OrbDatas[kOrb][OrbCol::Effect];
    const int tableValue = ItemData::OrbDatas[kOrb].At(OrbCol::Value, kRarity);
    struct Case {
        const char* snapshot;
        bool whole;
        int value;
    };
    for (const Case& c :
         {Case{"whole", true, tableValue + 3}, Case{"before orbs were kept whole", false, tableValue}}) {
        SCOPED_TRACE(c.snapshot);
        Prefs::SetInt(Key::GetOrbID(0), kOrb);
        Prefs::SetInt(Key::GetOrbRearty(0), kRarity);
        if (c.whole) {
            Prefs::SetString(Key::GetOrbData(0), OrbRecord{kOrb, kind, c.value, kRarity}.ToText());
        } else {
            // Deleted because the case before may have left a record under this key.
            Prefs::DeleteKey(Key::GetOrbData(0));
        }
        StartRun(1);
        // The first pass reads the snapshot prepared above. The second checks that the orb is
        // unchanged after a further kill and restart.
        for (int resume = 0; resume < 2; ++resume) {
            ASSERT_EQ(GetState::getMaterialDataList.size(), 1U);
            const OrbRecord orb = GetState::getMaterialDataList[0].ToOrb();
            EXPECT_EQ(orb.ToText(), (OrbRecord{kOrb, kind, c.value, kRarity}.ToText())) << "resume " << resume;
            KillAndRestart();
            ASSERT_TRUE(WaitUntil([] { return InStep(STEP::GAME); }));
        }
        // StartRun is called again for the next case, so the scene and the globals of this one
        // have to go first.
        Scene::Clear();
        GlobalParam::Reset();
    }
}

TEST_F(BattleRunTest, ADefeatOffersNoNextFloorAndLeadsHome) {
    StartRun();
    GlobalParam::nextStep = STEP::GAMEOVER;
    ASSERT_TRUE(WaitUntil([this] { return CanPress("GameControoler.BackHomeButton:0"); }));
    EXPECT_FALSE(CanPress("GameControoler.BackHomeButton:1"));
    EXPECT_FALSE(Saved::Flag(Key::LoadGameDataFlg));
    Press("ResultWindow.ShowRanking");
    EXPECT_TRUE(CanPress("BattleStastuWindow.CloseWindow"));
    Press("BattleStastuWindow.CloseWindow");
    // The ranking is drawn up again at every opening.
    GlobalParam::totalDamage[1] = 1500;
    Press("ResultWindow.ShowRanking");
    EXPECT_TRUE(Shows(GlobalParam::GetNum(1500)));
    Press("BattleStastuWindow.CloseWindow");
    Press("ResultWindow.ShowFinds");
    EXPECT_TRUE(Shows("Nothing was found on this run."));
    Press("FindsWindow.CloseWindow");
    Press("GameControoler.BackHomeButton:0");
    EXPECT_TRUE(WaitUntil([] { return Scene::Name() == "Home"; }));
}

TEST_F(BattleRunTest, TheFindsListShowsEachFindWithWhatItDoesAndWhatWentToTheBlacksmith) {
    StartRun();
    // With the limit at 0, the item of rarity 0 is dismantled and the one of rarity 2 is kept, so
    // the mark must appear exactly once.
    Prefs::SetInt(Key::AutoItemSellRearty, 0);
    BattleFanction& battle = *Hub().battleFanction;
    battle.GetItem(0, 0, 0, true);  // dismantled on pick-up by the setting
    battle.GetItem(0, 1, 2, true);
    battle.GetOrb({.ID = 0, .kind = ItemData::OrbDatas[0][OrbCol::Effect], .value = 1, .rearty = 1},
                  true);  // accessories above rarity 0 are kept
    battle.GetKyouaItem();
    GlobalParam::nextStep = STEP::GAMEOVER;
    ASSERT_TRUE(WaitUntil([this] { return CanPress("ResultWindow.ShowFinds"); }));
    Press("ResultWindow.ShowFinds");
    EXPECT_TRUE(Shows(LocaraizeText::ItemName(0)));
    EXPECT_TRUE(Shows(LocaraizeText::ItemName(1)));
    EXPECT_TRUE(Shows(LocaraizeText::OrbName(0)));
    EXPECT_TRUE(Shows("ATK"));
    // Counted and not just looked for, because a mark on a second find would be wrong as well.
    const auto dismantled = std::ranges::count_if(
        ui::VisibleTexts(), [](const auto& shown) { return shown.text == LocaraizeText::Ui(UiText::Dismantled); });
    EXPECT_EQ(dismantled, 1);
    // Any of the three stone texts will do, but there must be one in all, as one stone was picked
    // up.
    const auto stoneDescriptions = std::ranges::count_if(ui::VisibleTexts(), [](const auto& shown) {
        for (const char* id : {"items.stoneText0", "items.stoneText1", "items.stoneText2"})
            if (shown.text == LocaraizeText::Label(id)) return true;
        return false;
    });
    EXPECT_EQ(stoneDescriptions, 1) << "a strengthening stone says what it is for";
    Press("FindsWindow.CloseWindow");
    EXPECT_TRUE(CanPress("GameControoler.BackHomeButton:0"));
}

TEST_F(BattleRunTest, TheResultCountsWhatFallsInAfterTheEnd) {
    StartRun();
    GlobalParam::nextStep = STEP::GAMEOVER;
    ASSERT_TRUE(WaitUntil([this] { return CanPress("GameControoler.BackHomeButton:0"); }));
    EXPECT_TRUE(Shows("Items Found  0"));
    PutInBag(1);
    // Large amounts are shortened for display, so 5'000'000 and a few coins still read as 5M.
    GlobalParam::haveGold += 5'000'000;  // far more than the run's own few coins
    game.Wait(0.1);
    EXPECT_TRUE(Shows("Items Found  1"));
    EXPECT_TRUE(Shows("Gold Earned  5M"));
}

TEST_F(BattleRunTest, AResurrectionRaisesThePartyOnceWithoutAResult) {
    StartRun();
    GlobalParam::leaderSkillParam[LeaderSkillType::Resurrect] = 1;
    GlobalParam::PlayerHP = 0;
    // HP is already 0 and defeat requested, yet the fight goes on. The saved flag records that the
    // rise has been used.
    GlobalParam::nextStep = STEP::GAMEOVER;
    game.Wait(0.2);
    EXPECT_TRUE(InStep(STEP::GAME));
    EXPECT_TRUE(Saved::Flag(Key::DoRezarection));
    EXPECT_FALSE(CanPress("GameControoler.BackHomeButton:0"));
}

TEST_F(BattleRunTest, RequestsWaitWhileAGuideIsOpen) {
    StartRun();
    // The request stays in nextStep while the guide's step is on. A full second changes nothing,
    // and 0.2 is enough once the step is GAME again.
    GlobalParam::nowStep = STEP::TYUTOREAL;
    GlobalParam::nextStep = STEP::GAMEOVER;
    game.Wait(1);
    EXPECT_EQ(GlobalParam::nowStep, STEP::TYUTOREAL);
    GlobalParam::nowStep = STEP::GAME;
    game.Wait(0.2);
    EXPECT_EQ(GlobalParam::nowStep, STEP::GAMEOVER);
}

TEST_F(BattleRunTest, AnEnemysDeathSoundsOnceAsItsRoomEndsAndTheBossesNotAtAll) {
    // Room 1 is the last before the boss, so a single kill covers the ordinary enemy and leads on
    // to the boss.
    StartRun(1);
    // Throws away the sounds of the start, so that the counts below begin at zero.
    SoundController::TakePlayed();
    KillEnemy();
    // The kill itself is silent; the sound comes when the room ends.
    EXPECT_EQ(DeathSounds(), 0);
    ASSERT_TRUE(WaitUntil([] { return InStep(STEP::GAME) && GlobalParam::nowRoomID == 2; }));
    EXPECT_EQ(DeathSounds(), 1);
    ASSERT_TRUE(GlobalParam::bossFlg);
    KillEnemy();
    ASSERT_TRUE(WaitUntil([this] { return CanPress("GameControoler.BackHomeButton:1"); }));
    EXPECT_EQ(DeathSounds(), 0);
}

TEST_F(BattleRunTest, APartyFellByAGutterAsItsEnemyDiesIsBeatenBeforeTheNextRoom) {
    StartRun();
    // The loss equals the HP left, so the party lands on exactly 0, which must already count as
    // beaten.
    FallAsTheEnemyDies([] { CatchRules::HurtParty(GlobalParam::PlayerHP, PopupKind::PartyHurt); });
    EXPECT_TRUE(InStep(STEP::GAMEOVER));
    EXPECT_TRUE(WaitUntil([this] { return CanPress("GameControoler.BackHomeButton:0"); }));
    EXPECT_FALSE(Saved::Flag(Key::LoadGameDataFlg));
}

TEST_F(BattleRunTest, APartyFellByABombAsItsEnemyDiesRisesInTheNextRoom) {
    StartRun();
    GlobalParam::leaderSkillParam[LeaderSkillType::Resurrect] = 1;
    // With 1 HP left, a bomb is sure to fell the party whatever its strength.
    GlobalParam::PlayerHP = 1;
    FallAsTheEnemyDies([] { Hub().battleFanction->DoBomDamage(); });
    game.Wait(0.2);
    EXPECT_TRUE(InStep(STEP::GAME));
    EXPECT_TRUE(Saved::Flag(Key::DoRezarection));
    EXPECT_GT(GlobalParam::PlayerHP, 0);
    EXPECT_EQ(GlobalParam::nowRoomID, 1);
    // The flag has to be down again: while it is up, EnemyDead ignores a further kill and the new
    // room could not end.
    EXPECT_FALSE(GlobalParam::enemyDeadFlg);
    EXPECT_EQ(GlobalParam::EnemyHP, GlobalParam::EnemyMaxHP);
}

}  // namespace

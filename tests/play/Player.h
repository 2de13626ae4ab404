#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/PlayerData.h"
#include "data/ids/GuideId.h"
#include "guide/TyutorealControoler.h"
#include "platform/ui/Control.h"
#include "platform/ui/Placement.h"
#include "state/Saved.h"
#include "support/GameTest.h"

// A player who only taps what the screen offers: reads every talk, lets the game shoot and cast by itself once it
// may, plays at double speed, and between runs spends at home as a sensible player would.
class Player : public GameTest {
protected:
    using GameTest::GameTest;

    enum class Outcome { Won, Lost, Home, TimedOut, Stopped };  // Stopped: the caller had seen enough

    static constexpr double kTick = 0.25;  // between two looks at the screen during a battle

    // Taps through every open talk of the guide.
    void ReadTalks() {
        for (int page = 0; page < kLongestTalk; ++page) {
            if (CanPress(kNext)) {
                Press(kNext, 0.05);
            } else if (CanPress(kClose)) {
                talksRead.push_back(Hub().tyutorealControoler->NowID());
                Press(kClose, 0.6);
            } else {
                return;
            }
        }
        ADD_FAILURE() << "a talk that never ends";
    }

    // The controls under the fingertips of the guide's hands that are shown now.
    static std::vector<std::string> PointedAt() {
        std::vector<std::string> controls;
        ui::WalkCanvases([&](GameObject& object, const ui::Placement& placement) {
            if (object.name != "Hand") return;
            if (const ui::Control* control = ui::ControlAt(placement.origin); control && !control->name.empty())
                controls.push_back(control->name);
        });
        return controls;
    }

    // Plays a battle until its result shows, or until the game goes home by itself as the demo does.
    Outcome PlayRun(double seconds = 900, const std::function<bool()>& enough = {}) {
        int shot = 0;
        lowestHealth = 1;
        for (double played = 0; played < seconds; played += kTick) {
            ReadTalks();
            if (Scene::Name() == "Home") return Outcome::Home;
            if (CanPress(kReturn)) return GlobalParam::nowStep == STEP::GAMECLEAR ? Outcome::Won : Outcome::Lost;
            // A won arena round offers only the next.
            if (CanPress(kNextRound)) Press(kNextRound, 1);
            if (enough && enough()) return Outcome::Stopped;
            if (Scene::Name() != "Battle") {
                game.Wait(kTick);
                continue;
            }
            PlayAFewSeconds(shot);
            if (GlobalParam::PlayerMaxHP > 0 && GlobalParam::nowStep == STEP::GAME)
                lowestHealth =
                    std::min(lowestHealth, static_cast<double>(GlobalParam::PlayerHP) / GlobalParam::PlayerMaxHP);
        }
        return Outcome::TimedOut;
    }

    // Starts the floor of that plate, counted from 0 as the floors' ids are.
    void StartTowerFloor(int plate) {
        Press("HomeControoler.OpenDungeonSelectWindow");
        ReadTalks();
        Press("DungeonControoler.OpenNoramalDungeon");
        Press("DungeonPlate.GameStartButton:" + std::to_string(plate));
        ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Battle"; }, 5)) << "plate " << plate << " did not start";
    }

    // Plays on until the room that is being fought has been won, or the run has ended.
    Outcome PlayARoom(double seconds = 600) {
        const int room = GlobalParam::nowRoomID;
        return PlayRun(seconds, [room] { return GlobalParam::nowRoomID != room; });
    }

    // Gives up whatever run is on and goes home.
    void LeaveForHome() {
        for (int tries = 0; tries < kTriesToPause && !CanPress(kReturn); ++tries) {
            ReadTalks();
            if (CanPress(kYes)) {
                Press(kYes, 1);
            } else if (CanPress(kPause)) {
                Press(kPause, 0.5);
            } else {
                game.Wait(0.5);  // between two rooms
            }
        }
        ReturnHome();
    }

    // Shares the units among the arena's three parties, the strongest first, and goes in at the next rank.
    void StartArena() {
        Press("HomeControoler.OpenDungeonSelectWindow");
        ReadTalks();
        Press("DungeonControoler.CharenjiDngeonButton2");
        ReadTalks();
        const int rank = Saved::ClearedArenaRank() + 1;
        Press("DungeonPlate.GameStartButton:" + std::to_string(rank));
        ReadTalks();
        std::vector<int> units;
        for (int unit = 0; unit < PlayerData::kUnitCount; ++unit)
            if (Saved::OwnsUnit(unit)) units.push_back(unit);
        std::ranges::stable_sort(units, std::greater{}, Saved::UnitLevel);
        // Each in turn takes the strongest that no party has yet, as far as the list shows them and the cost allows.
        for (size_t i = 0; i < units.size(); ++i) {
            const int deck = static_cast<int>(i % kArenaParties);
            const std::string icon = "UnitIcon.Button:" + std::to_string(units[i]);
            if (InAnArenaParty(units[i])) continue;
            Press("UnitListWindow.DeckChange:" + std::to_string(deck), 0.1);
            if (ArenaPartySize(deck) < GlobalParam::kPartySize && CanPress(icon)) Press(icon, 0.1);
        }
        Press("DungeonControoler.StartTougijyou");
        ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Battle"; }, 5)) << "the arena did not open";
    }

    static bool InAnArenaParty(int unit) {
        for (int deck = 0; deck < kArenaParties; ++deck)
            for (int slot = 0; slot < GlobalParam::kPartySize; ++slot)
                if (Saved::ArenaDeckUnit(slot, deck) == unit) return true;
        return false;
    }

    static int ArenaPartySize(int deck) {
        int size = 0;
        for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) size += Saved::ArenaDeckUnit(slot, deck) != kNone;
        return size;
    }

    // From a result back to the home screen.
    void ReturnHome() {
        Press(kReturn);
        ASSERT_TRUE(WaitUntil([] { return Scene::Name() == "Home"; }, 5));
        game.Wait(1);
        SettleAtHome();
    }

    // Reads the talks and takes the day's bonus that greet the player at home.
    void SettleAtHome() {
        ReadTalks();
        if (CanPress("HomeControoler.CloseLogionButton")) Press("HomeControoler.CloseLogionButton", 0.6);
        ReadTalks();
    }

    // Everything a player does at home before the next run.
    void SpendAtHome() {
        Recruit();
        FillTheParty();
        LevelTheParty();
        EquipEveryone();
    }

    // What the player sees, for a failure to say where it got stuck.
    static std::string Screen() {
        std::string seen =
            std::string(Scene::Name()) + ", step " + std::to_string(static_cast<int>(GlobalParam::nowStep));
        seen += "; controls:";
        for (const auto& control : ui::ReachableControls()) seen += " " + control.name;
        seen += "; texts:";
        for (const auto& shown : ui::VisibleTexts()) seen += " | " + shown.text;
        return seen;
    }

    static bool InParty(int unit) {
        for (int slot = 0; slot < GlobalParam::kPartySize; ++slot)
            if (Saved::PartyUnit(slot) == unit) return true;
        return false;
    }

    static int PartySize() {
        int size = 0;
        for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) size += Saved::PartyUnit(slot) != kNone;
        return size;
    }

    static int OwnedUnits() {
        int owned = 0;
        for (int unit = 0; unit < PlayerData::kUnitCount; ++unit) owned += Saved::OwnsUnit(unit);
        return owned;
    }

    static int PartyLevels() {
        int levels = 0;
        for (int slot = 0; slot < GlobalParam::kPartySize; ++slot)
            if (Saved::PartyUnit(slot) != kNone) levels += Saved::UnitLevel(Saved::PartyUnit(slot));
        return levels;
    }

    static constexpr std::string_view kNext = "TyutorealControoler.NextButton";
    static constexpr std::string_view kClose = "TyutorealControoler.OKButton";
    static constexpr std::string_view kReturn = "GameControoler.BackHomeButton:0";
    static constexpr int kArenaParties = 3;
    double lowestHealth = 1;     // of the party in the last run, as a share of its most
    std::vector<int> talksRead;  // by their ids, in the order in which they were closed

    static constexpr std::string_view kPause = "GameControoler.PoseButton";
    static constexpr std::string_view kNextRound = "GameControoler.BackHomeButton:2";
    static constexpr std::string_view kCloseGuild = "HomeControoler.CloseGatyaWindow";
    static constexpr std::string_view kYes = "YesNoButtonControoler.Button1";

private:
    static constexpr int kLongestTalk = 60;
    static constexpr int kTriesToPause = 40;  // the pause waits for the room's opening to end
    static constexpr int kGemsForOne = 100;
    static constexpr int kScreensAfterADraw = 30;  // the guild's growth takes taps only once it has shown
    static constexpr int kMostLevelsPerVisit = 200;
    // Points on the shelf, left to right, where a finger lets coins fall.
    static constexpr std::array<float, 5> kShelfX{170, 220, 270, 320, 370};
    static constexpr float kShelfY = 650;

    void PlayAFewSeconds(int& shot) {
        if (Prefs::GetInt(Key::GameSpeed) != 1 && CanPress("GameControoler.GameSpeedButton"))
            Press("GameControoler.GameSpeedButton", 0);
        if (!GlobalParam::autoShotFlg && CanPress("GameControoler.CallAutoShot"))
            Press("GameControoler.CallAutoShot", 0);
        if (!GlobalParam::autoSkillFlg && CanPress("GameControoler.AutoSkillButton"))
            Press("GameControoler.AutoSkillButton", 0);
        if (!GlobalParam::autoSkillFlg) {
            for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) {
                const std::string skill = "CharaWindow.SkillButton:" + std::to_string(slot);
                if (CanPress(skill)) game.Press(skill);
            }
        }
        if (!GlobalParam::autoShotFlg && GlobalParam::nowStep == STEP::GAME) {
            game.Tap({kShelfX[shot++ % kShelfX.size()], kShelfY});
        }
        game.Wait(kTick);
    }

protected:
    // Draws one unit at a time while the gems last, as the guild's guide teaches. A newcomer goes in to hear her,
    // and to take the gems that she gives.
    void Recruit() {
        const bool heardTheGuild = Saved::GuideSeen(GuideId::Recruiting);
        if (!CanPress("HomeControoler.OpenGatyaWindow") || (heardTheGuild && GlobalParam::haveGem < kGemsForOne))
            return;
        Press("HomeControoler.OpenGatyaWindow");
        ReadTalks();
        while (GlobalParam::haveGem >= kGemsForOne && CanPress("GatyaControoler.GatyaButton:1")) {
            const int gems = GlobalParam::haveGem;
            Press("GatyaControoler.GatyaButton:1");
            EXPECT_LT(GlobalParam::haveGem, gems);
            // The recruit shows itself; the guild may grow a level after it.
            constexpr std::string_view kAgain = "GatyaControoler.RezokuButton";
            constexpr std::string_view kGuildGrew = "GatyaControoler.CloseUpgreadEff";
            for (int screen = 0; screen < kScreensAfterADraw && !CanPress(kCloseGuild); ++screen) {
                ReadTalks();
                if (CanPress(kAgain)) {
                    Press(kAgain, 1);
                } else if (CanPress(kGuildGrew)) {
                    Press(kGuildGrew, 1);
                } else {
                    game.Wait(1);
                }
            }
            ASSERT_TRUE(CanPress(kCloseGuild));
        }
        Press(kCloseGuild);
        ReadTalks();
    }

private:
    // Puts each unit that is not yet in the party into it, as far as slots and cost allow.
    void FillTheParty() {
        if (PartySize() == GlobalParam::kPartySize || OwnedUnits() == PartySize()) return;
        Press("HomeControoler.OpenUnitChangeWindow:0");
        ReadTalks();
        for (int unit = 0; unit < PlayerData::kUnitCount && PartySize() < GlobalParam::kPartySize; ++unit) {
            const std::string icon = "UnitIcon.Button:" + std::to_string(unit);
            if (Saved::OwnsUnit(unit) && !InParty(unit) && CanPress(icon)) Press(icon, 0.1);
        }
        Press("UnitListWindow.CloseWindow");
        ReadTalks();
    }

    // Raises the lowest of the party, one level at a time, until the gold runs out.
    void LevelTheParty() {
        if (!CanPress("HomeControoler.OpenUnitChangeWindow:1")) return;
        Press("HomeControoler.OpenUnitChangeWindow:1");
        ReadTalks();
        for (int level = 0; level < kMostLevelsPerVisit; ++level) {
            int lowest = kNone;
            for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) {
                const int unit = Saved::PartyUnit(slot);
                if (unit != kNone && (lowest == kNone || Saved::UnitLevel(unit) < Saved::UnitLevel(lowest)))
                    lowest = unit;
            }
            if (lowest == kNone) break;
            const int before = Saved::UnitLevel(lowest);
            Press("UnitIcon.Button:" + std::to_string(lowest), 0.1);
            ReadTalks();
            Press("WeaponLevelUpWindow.DoLevelUp", 0.1);
            Press("HomeControoler.CloseUnitDetealWindow", 0.1);
            if (Saved::UnitLevel(lowest) == before) break;
        }
        Press("UnitListWindow.CloseWindow");
        ReadTalks();
    }

    void EquipEveryone() {
        if (!CanPress("HomeControoler.OpenUnitChangeWindow:0")) return;
        Press("HomeControoler.OpenUnitChangeWindow:0");
        ReadTalks();
        Press("UnitListWindow.AutoEquipe");
        Press(kYes);
        Press("UnitListWindow.CloseWindow");
        ReadTalks();
    }
};

/*
 * Brings the battle scene into a playable state on load. OnCreate fixes the order: stored settings
 * and the demo flag first, then the scenery, then SetUpMode for the area, then SetGameData, which
 * clears the counters and either restores the snapshot or starts afresh. The steps share their
 * results through GlobalParam, so a later one relies on what an earlier one left there.
 * SetGiarDatas fills the gear slots and starts the gears, and is not called from OnCreate itself.
 */
#include "battle/combat/BattleFanction.h"
#include "battle/flow/BattleControls.h"
#include "battle/flow/GameControoler.h"
#include "battle/flow/Rooms.h"
#include "battle/hud/GameView.h"
#include "battle/party/CharaWindow.h"
#include "battle/results/ResultWindow.h"
#include "battle/skills/SkillControoler.h"
#include "data/GameData.h"
#include "data/ids/GearId.h"
#include "data/ids/GuideId.h"
#include "data/ids/Upgrade.h"
#include "field/building/BuildDungeonObj.h"
#include "field/gears/GiarScript.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"
#include "state/GetState.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/TimeHold.h"
#include "state/hub/CallSinglton.h"
#include "state/hub/SettingManerger.h"
#include "state/rules/EnemyDataBuilder.h"
#include "state/rules/RunGround.h"

namespace {

constexpr int kDemoArea = 45;
constexpr float kNormalSpeed = 1.09f;
constexpr float kDoubleSpeed = 2;
constexpr int kDemoGearLevel = 10;
// Read by slot number for as many slots as GiarIDs has, so this list may not be shorter than
// GiarIDs.
constexpr std::array kDemoGears = {GearId::PushGear, GearId::SideGear, GearId::Grimoire, GearId::AlchemyBox};
constexpr int kSlotCoinsPerGauge = 100;

// The first flag that is set wins, and a run with none of them is a tower run.
BuildingLook::Place PlaceOfRun() {
    if (GlobalParam::togijyouFlg) return BuildingLook::Place::Arena;
    if (GlobalParam::charengeDungeonFlg) return BuildingLook::Place::Trial;
    if (GlobalParam::ferverDungeonFlg) return BuildingLook::Place::Treasury;
    return BuildingLook::Place::Tower;
}

bool Resuming() {
    return Saved::Flag(Key::LoadGameDataFlg);
}

}  // namespace

// OnCreate uses controls_ and results_ without a null check, so both have to be set before it
// runs.
GameControoler& GameControoler::Build(const HudLayout::Regions& hud) {
    auto& controller = hud.top.AddChild("GameControoler").Add<GameControoler>();
    controller.controls_ = std::make_unique<BattleControls>(controller, hud);
    controller.results_ = &ResultWindow::Build(hud.popups, controller);
    return controller;
}

// Every load of the scene starts here: a new run, the next floor or round, and a resumed run alike.
void GameControoler::OnCreate() {
    Device::KeepScreenAwake(true);
    controls_->FadeIn();
    TimeHold::Reset();
    GlobalParam::demoBattleFlg = Saved::Flag(Key::DemoFlg);
    controls_->ShowPause(!GlobalParam::demoBattleFlg);
    GlobalParam::lowEffFlg = Prefs::GetInt(Key::GraficSetting) == 1;
    GlobalParam::expBurstFlg = true;
    // PlaceOfRun reads the mode flags, so these must already be right when the scene loads.
    tmpInstanceBuild = BuildDungeonObj::Create(PlaceOfRun()).Object();
    // The treasury has the slot gauge even for a player without the upgrade.
    GlobalParam::slotGimicFlg = Saved::HasUpgrade(Upgrade::SlotUnlock) || GlobalParam::ferverDungeonFlg;
    SetUpMode();
    // Comes after SetUpMode, which may choose an area of its own.
    if (GlobalParam::demoBattleFlg) GlobalParam::areaID = kDemoArea;

    // A run that is not resumed may rise again, whatever the last one did.
    if (!Resuming()) Saved::SetFlag(Key::DoRezarection, false);
    GetState::GetPlayerStatsu();
    // Needed before the drawing below: it sets slotCoinMaxCount, which the slot gauge is divided
    // by, and settles limitBreakEndFlg, which decides on the limit break panels.
    SetGameData();

    GameView& view = *Hub().gameView;
    view.ShowSlotGauge(GlobalParam::slotGimicFlg);
    if (GlobalParam::slotGimicFlg) {
        GlobalParam::slotCoinCount = Resuming() ? Prefs::GetInt(Key::SlotCoinCount) : 0;
        view.ShowSlotCoint();
    }
    GlobalParam::nextStep = STEP::GAMESTANDBY;
    GlobalParam::nowStep = STEP::NONE;
    view.ShowLimitBreakPanels(Saved::HasUpgrade(Upgrade::BurstUnlock) && !GlobalParam::limitBreakEndFlg);
    results_->ConfigureForMode();

    controls_->ShowAutoButtons(true);
    // Both auto modes begin switched off at each load; the branches at the end turn them on again
    // where they apply.
    controls_->ShowAutoShot(false);
    controls_->ShowAutoSkill(false);
    GlobalParam::autoSkillFlg = false;
    GlobalParam::autoShotFlg = false;
    GlobalParam::camerashakeFlg = Saved::Flag(Key::CamerashakeFlg);
    const bool doubled = Prefs::GetInt(Key::GameSpeed) == 1;
    GlobalParam::gameSpeed = doubled ? kDoubleSpeed : kNormalSpeed;
    TimeHold::RunAtGameSpeed();
    controls_->ShowSpeed(doubled);
    GlobalParam::textDontShowFlg = Prefs::GetInt(Key::TextDontShowFlg) == 1;

    if (GlobalParam::ferverDungeonFlg) return controls_->ShowAutoButtons(false);
    // The stored auto settings count only once the guide has been seen; until then the buttons
    // stay hidden.
    if (Saved::GuideSeen(GuideId::AutoMode)) {
        if (Prefs::GetInt(Key::AutoShotFlg) == 1) SetAutoShot(true);
        if (Prefs::GetInt(Key::AutoSkillFlg) == 1) {
            GlobalParam::autoSkillFlg = true;
            controls_->ShowAutoSkill(true);
            // A skill that was ready when the run was left is used once the fight is back, as it would have been.
            StartAutoSkills();
        }
        return;
    }
    controls_->ShowAutoButtons(false);
    if (!GlobalParam::demoBattleFlg) return;
    // The demo plays itself.
    SetAutoShot(true);
    GlobalParam::autoSkillFlg = true;
}

// A challenge returns early, so the arena and treasury branches are for the other modes only.
void GameControoler::SetUpMode() {
    if (GlobalParam::charengeDungeonFlg) {
        const int shots = RunGround::Challenge()[ChallengeCol::ShotLimit];
        // A limit of 20 starts the counter at 20; a limit of 0 leaves the counter as it was.
        if (shots >= 1 && !Resuming()) GlobalParam::charengeDungeonCount = shots;
        return ShowShotClock();
    }
    controls_->ShowShotClock(kNone);
    if (GlobalParam::togijyouFlg) {
        GlobalParam::togijyouRankID = Saved::ArenaRank();
        GlobalParam::togijyouRoundNum = Saved::ArenaRound();
        Prefs::SetInt(Key::NowTogijyouDeackNum, GlobalParam::togijyouRoundNum);
        // A resumed round gets its area from the snapshot in LoadData instead.
        if (!Resuming()) {
            GlobalParam::slotCoinCount = 0;
            GlobalParam::areaID = RunGround::ArenaRank().At(ArenaCol::Floor, RunGround::ArenaRound());
        }
    } else if (GlobalParam::ferverDungeonFlg) {
        // Area 0 makes Rooms::AreaRow pick the first row of the treasury's table.
        GlobalParam::areaID = 0;
    }
}

void GameControoler::SetGameData() {
    GetState::getMaterialDataList.clear();
    // Counts how far SaveGetItems has got through the list of finds, so it goes back to 0 together
    // with that list.
    banked_ = 0;
    // The finds that a killed run or the demo left behind belong to no later run.
    if (!Resuming()) ClearBagKeys();
    GetState::GetMaterialDataList(kNone, false, kNone);
    GetState::GetOrbDataList();

    GlobalParam::slotCoinMaxCount = kSlotCoinsPerGauge;
    GlobalParam::getItemCount = GlobalParam::getOrbCount = 0;
    GlobalParam::EnemyAddATK = GlobalParam::EnemyAddDEF = 0;
    GlobalParam::breakEndCount = 0;
    GlobalParam::PlayerTotalAddDEF = 0;
    GlobalParam::nowLimitBreakPoint = 0;
    GlobalParam::dropTorejyarBoxNum = GlobalParam::comboCount = GlobalParam::dearkZoneCount = 0;
    GlobalParam::enemyDamageCutNum = 0;
    // These resets must stay ahead of LoadData, which puts the limit break points and the used-up
    // flag back; after it they would wipe what was restored.
    GlobalParam::limitBreakFlg = GlobalParam::limitBreakEndFlg = false;
    GlobalParam::DoSkillParam = {};
    GlobalParam::activeSkillValue = {};
    GlobalParam::jyoutaiijyou = {};
    for (auto& row : GlobalParam::SkillLinkUnit) row.fill(kNone);

    if (Resuming()) {
        EnemyDataBuilder::farstFlg = false;
        LoadData();
    } else {
        GlobalParam::nowRoomID = 0;
        GlobalParam::bossFlg = false;
        // Full health relies on PlayerMaxHP being up to date by now.
        GlobalParam::PlayerHP = GlobalParam::PlayerMaxHP;
        GlobalParam::PlayerVariier = 0;
        // SaveGameData sets this flag but does not clear it, so without this line a later resume
        // would find the limit break already spent.
        Saved::SetFlag(Key::LimitBreakEndFlg, false);
        EnemyDataBuilder::farstFlg = true;
    }
    Hub().gameView->SetHP();
    Hub().skillControoler->SetSkillChageCount();

    for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) {
        GlobalParam::PlayerTotalAddATK[slot] = 0;
        CharaWindow* panel = Hub().charaWindow[slot];
        const int unit = GlobalParam::PartyUnitID[slot];
        // The attack bonus above is reset even for a slot that has no panel.
        if (!panel) continue;
        panel->Object().SetActive(unit != kNone);
        if (unit != kNone) panel->ShowWindow(unit);
    }
    GlobalParam::totalDamage = {};
    // A fresh run is in room 0, which is a boss room only in an arena round with a single enemy (0
    // + 1 == 1). Outside the arena, a resumed run keeps the value LoadData worked out.
    if (GlobalParam::togijyouFlg || !Resuming()) GlobalParam::bossFlg = Rooms::IsBossRoom(GlobalParam::nowRoomID);
    ShowRoomsLabel();
}

void GameControoler::ShowRoomsLabel() {
    Hub().gameView->ShowRoomsLabel(Rooms::Label(GlobalParam::nowRoomID, GlobalParam::bossFlg));
}

// Works in two passes: the first settles the ids and levels of all slots, the second creates the
// gear objects and starts them.
void GameControoler::SetGiarDatas() {
    // The treasury has no gears, whatever the run before it took along.
    if (GlobalParam::ferverDungeonFlg) return GlobalParam::GiarIDs.fill(kNone);
    const int slots = static_cast<int>(GlobalParam::GiarIDs.size());
    if (GlobalParam::demoBattleFlg) {
        for (int slot = 0; slot < slots; ++slot) {
            GlobalParam::GiarIDs[slot] = kDemoGears[slot];
            GlobalParam::GiarLevel[kDemoGears[slot]] = kDemoGearLevel;
        }
    } else {
        const int deck = Saved::GiarDeck();
        for (int slot = 0; slot < slots; ++slot) {
            const int gear = Saved::EquippedGiar(slot, deck);
            GlobalParam::GiarIDs[slot] = gear;
            if (gear != kNone) GlobalParam::GiarLevel[gear] = Saved::GiarLevel(gear);
        }
    }
    auto& gears = Hub().giarScripts;
    size_t placed = 0;
    for (int slot = 0; slot < slots; ++slot) {
        const int gear = GlobalParam::GiarIDs[slot];
        if (gear == kNone) continue;
        // PushGear and SideGear are not created here and use up no place; they start only if
        // giarScripts already holds them.
        if (gear != GearId::PushGear && gear != GearId::SideGear) {
            // Places are handed out without gaps: with PushGear, an empty slot, Grimoire and
            // AlchemyBox, Grimoire gets place 0 and AlchemyBox place 1. A missing place falls back
            // to the origin.
            const Vec3 place = placed < Hub().giarPos.size() && Hub().giarPos[placed]
                                   ? Hub().giarPos[placed]->WorldPosition()
                                   : Vec3(0);
            ++placed;
            // The list is indexed by gear id, not by slot, so id 7 needs at least 8 entries before
            // it can be stored.
            if (gears.size() <= static_cast<size_t>(gear)) gears.resize(static_cast<size_t>(gear) + 1);
            gears[static_cast<size_t>(gear)] = GiarScript::Create(gear, place);
        }
        if (static_cast<size_t>(gear) < gears.size() && gears[static_cast<size_t>(gear)])
            gears[static_cast<size_t>(gear)]->StartGiar(slot);
    }
}

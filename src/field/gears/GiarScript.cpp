/*
 * Builds the field's gears, works out their strength from their level and fires their effects.
 * After a factory has made a gear, StartGiar sets koukaNum and doCount, and DoGiar then fires it
 * according to its ID. Instant gears act through the hub or GlobalParam and hide their device
 * after a moment. Lasting ones go through BeginLasting, which sets an end value on the shot clock
 * charengeDungeonCount; a routine watches for that value and calls EndGiar to take the effect
 * back.
 */
#include "field/gears/GiarScript.h"

#include "battle/combat/BattleFanction.h"
#include "battle/hud/GameView.h"
#include "battle/party/CharaWindow.h"
#include "battle/skills/SkillControoler.h"
#include "data/GameData.h"
#include "data/ids/GearId.h"
#include "data/ids/ObjectId.h"
#include "data/ids/Status.h"
#include "field/FieldTags.h"
#include "field/gears/OscillatePosition.h"
#include "field/look/Effects.h"
#include "field/look/FieldDimensions.h"
#include "field/look/GearLook.h"
#include "field/objects/CoinEffect.h"
#include "field/objects/CoinManager.h"
#include "field/objects/DropPoint.h"
#include "field/objects/FieldObject.h"
#include "field/pools/PoolManerger.h"
#include "home/sound/SoundController.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "state/Arithmetic.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"

namespace {

using GP = GlobalParam;

constexpr int kPotionShots = 10;
constexpr float kHideEffectAfter = 1.5f;
constexpr float kHidePiecesAfter = 1;
constexpr char kWallTweenId[] = "1";

// The push gear's walls close the gutters from outside; the side gear's rollers come in over the side walls.
constexpr float kWallSlide = 0.6f;
constexpr Vec3 kWallSize{0.8f, 0.5f, 0.1f};
// Half the thickness is added so that the wall's inner face, not its middle, lies at the shelf's
// edge.
constexpr float kWallZ = FieldDimensions::kShelfHalfWidth + kWallSize.z / 2;
constexpr Vec3 kRollerHome{-0.9f, 0.6f, FieldDimensions::kShelfHalfWidth + 0.5f};
constexpr Vec3 kRollerIn{-0.9f, GearLook::kRollerRadius + 0.01f, FieldDimensions::kShelfHalfWidth - 0.35f};
constexpr float kRollerSwing = 0.9f;

bool HasUnit(int slot) {
    return GP::PartyUnitID[slot] != kNone;
}

}  // namespace

GiarScript& GiarScript::Create(int gearId, Vec3 position) {
    GameObject& object = GameObject::Create("Gear");
    object.position = position;
    auto& gear = object.Add<GiarScript>(gearId);
    // Set here only: the push gear and the side gear have no device, which is why DoEff is tested
    // before each use. The object then stays inactive until StartGiar.
    gear.DoEff = GearLook::AddDevice(object, gearId);
    object.SetActive(false);
    return gear;
}

GiarScript& GiarScript::CreatePushGear(GameObject& building) {
    GameObject& object = building.AddChild("PushGear");
    auto& gear = object.Add<GiarScript>(GearId::PushGear);
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.f : 1.f;
        GameObject& wall = building.AddChild("PushWall");
        wall.tag = FieldTag::kWall;
        const Vec3 in{FieldDimensions::kFrontEdgeX + kWallSize.x / 2, kWallSize.y / 2 - 0.05f, side * kWallZ};
        // Starts 0.6 further out than its place at the shelf. As side is -1 or 1, the two walls
        // slide in toward each other.
        wall.position = in + Vec3(0, 0, side * kWallSlide);
        wall.Add<RigidBody>(RigidBody::Kind::Kinematic, Collider::Box(kWallSize));
        GearLook::AddPushWall(wall, kWallSize);
        // Built once and kept, since DoGiar restarts this tween at each firing and EndGiar plays
        // it backwards.
        gear.wallTweens_[i] = Tween::On(wall).Move(wall.position, in, 0.5f, Ease::OutBack).Id(kWallTweenId).Keep();
        wall.SetActive(false);
        gear.HideObj[i] = wall;
    }
    return gear;
}

GiarScript& GiarScript::CreateSideGear(GameObject& building) {
    GameObject& object = building.AddChild("SideGear");
    auto& gear = object.Add<GiarScript>(GearId::SideGear);
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.f : 1.f;
        // Mirrors positions in z: the roller constants are written for the side at +z, and side =
        // -1 turns them into those of the opposite side.
        const Vec3 flip{1, 1, side};
        GameObject& roller = building.AddChild("Roller");
        roller.tag = FieldTag::kWall;
        roller.position = kRollerHome * flip;
        auto& body = roller.Add<RigidBody>(RigidBody::Kind::Kinematic,
                                           Collider::Cylinder(2 * GearLook::kRollerRadius, GearLook::kRollerThickness));
        GearLook::AddRoller(roller);
        auto& mover = roller.Add<OscillatePosition>(body);
        mover.moveAxis = {1, 0, 0};
        mover.moveDistance = kRollerSwing;
        mover.movePos = kRollerIn * flip;
        mover.rerunPosition = kRollerHome * flip;
        mover.useRandomDelay = true;
        roller.SetActive(false);
        gear.HideObj[i] = roller;
        gear.blocks_[i] = mover;
    }
    return gear;
}

void GiarScript::StartGiar(int pos) {
    const auto& row = GameData::GiarData[ID];
    const int level = GP::GiarLevel[ID];
    // These two gears grow by hundredths, and the fraction is dropped: a growth of 50 at level 3
    // adds 150 / 100 = 1. For another gear the same numbers would add 150.
    const bool inHundredths = ID == GearId::HolyGrail || ID == GearId::Grimoire;
    koukaNum = row[GearCol::Effect] +
               (inHundredths ? row[GearCol::EffectGrowth] * level / 100 : row[GearCol::EffectGrowth] * level);
    // Each level shortens the wait: an interval of 12 with a cut of 1 gives 9 at level 3.
    doCount = row[GearCol::Interval] - level * row[GearCol::IntervalCut];
    posID = pos;
    // Walls and rollers stay out of sight until DoGiar brings them in.
    ShowPieces(false);
    SetActive(true);
}

void GiarScript::ShowPieces(bool shown) {
    for (const Handle<GameObject>& piece : HideObj) {
        if (piece) piece->SetActive(shown);
    }
}

// Fires the gear once with the koukaNum that StartGiar set. Lasting gears return through
// BeginLasting, so the timed hiding of the device at the end is for the others; EndGiar hides it
// for the lasting ones.
void GiarScript::DoGiar() {
    if (DoEff) DoEff->SetActive(true);
    SettingManerger& hub = Hub();
    switch (ID) {
        case GearId::PushGear:
            // When the gear fires within a second of its last end, the hide from HideLater is
            // still pending and would make the pieces vanish in the middle of the new effect.
            CancelInvoke("HideGiar");
            ShowPieces(true);
            for (const Handle<Tween>& tween : wallTweens_) {
                if (tween) tween->Restart();
            }
            return BeginLasting(koukaNum);
        case GearId::HolyGrail: SweepHarm(); break;
        case GearId::HerbMortar:
            // koukaNum is a percentage here, and the division comes last: 5000 max HP and 12 heal
            // 60000 / 100 = 600.
            if (hub.battleFanction) hub.battleFanction->DoHeal(true, SatMul(GP::PlayerMaxHP, koukaNum) / 100, true);
            break;
        case GearId::SealingSmoke:
        case GearId::ParalysisSpray:
            if (SkillControoler* skills = hub.skillControoler) {
                const int status = ID == GearId::SealingSmoke ? Status::Seal : Status::Paralysis;
                skills->DoJyoutaiijyou(true, status, koukaNum, 100);
                skills->ShowJoutaiijyouEff(true, status);
            }
            break;
        case GearId::SideGear:
            CancelInvoke("HideGiar");
            ShowPieces(true);
            for (const Handle<OscillatePosition>& block : blocks_) {
                if (block) block->DoMove();
            }
            return BeginLasting(koukaNum);
        case GearId::Grimoire: ShortenCharges(); break;
        case GearId::ProtectPotion:
            // Added to a shared total, from which EndGiar takes the same koukaNum. StartGiar must
            // therefore not change koukaNum while the effect runs.
            GP::damageCutNum += koukaNum;
            GameView::InstanceEff(EffectId::Guard, 0);
            return BeginLasting(kPotionShots);
        case GearId::PowerPotion:
            for (int slot = 0; slot < GP::kPartySize; ++slot) {
                // Empty slots are passed over here and in EndGiar, so the party has to stay the
                // same in between for each bonus to be taken back from the slot that got it.
                if (HasUnit(slot)) GP::PlayerTotalAddATK[slot] = SatAdd(GP::PlayerTotalAddATK[slot], koukaNum);
            }
            if (hub.skillControoler) hub.skillControoler->ShowParamMarks();
            return BeginLasting(kPotionShots);
        case GearId::MagicHourglass:
            // A single addition: no shots are counted for it, and EndGiar has no case for it.
            GP::enemyAttackTurn += koukaNum;
            if (hub.gameView) hub.gameView->ShowEnemyTurn();
            break;
        case GearId::AlchemyBox: hub.coinManager->InstanceObj(ObjectId::NormalCoin, DropPoint::Sides, koukaNum); break;
        default: break;
    }
    Invoke("HideEff", kHideEffectAfter, [this] {
        if (DoEff) DoEff->SetActive(false);
    });
}

void GiarScript::BeginLasting(int shots) {
    activeFlg = true;
    // The clock counts down: an effect fired at 100 for 10 shots ends once the clock reads 90.
    hideCount = GP::charengeDungeonCount - shots;
    // One routine serves all later firings too, since its loop has no end; between effects
    // activeFlg keeps it idle.
    if (!watching_) watching_ = StartRoutine(WatchShotClock());
}

Routine GiarScript::WatchShotClock() {
    while (true) {
        co_await EndOfFrame();
        // The comparison also holds if the clock passes the value between two checks. EndGiar
        // clears activeFlg, so it runs once for each firing.
        if (activeFlg && hideCount >= GP::charengeDungeonCount) EndGiar();
    }
}

void GiarScript::EndGiar() {
    activeFlg = false;
    if (DoEff) DoEff->SetActive(false);
    SettingManerger& hub = Hub();
    switch (ID) {
        case GearId::PushGear:
            for (const Handle<Tween>& tween : wallTweens_) {
                if (tween) tween->PlayBackwards();
            }
            HideLater();
            break;
        case GearId::SideGear:
            for (const Handle<OscillatePosition>& block : blocks_) {
                if (block) block->ReturnMove();
            }
            HideLater();
            break;
        case GearId::ProtectPotion: GP::damageCutNum -= koukaNum; break;
        case GearId::PowerPotion:
            for (int slot = 0; slot < GP::kPartySize; ++slot) {
                if (HasUnit(slot)) GP::PlayerTotalAddATK[slot] = SatSub(GP::PlayerTotalAddATK[slot], koukaNum);
            }
            if (hub.skillControoler) hub.skillControoler->ShowParamMarks();
            break;
        default: break;
    }
}

void GiarScript::HideLater() {
    CancelInvoke("HideGiar");
    // The pieces must stay visible while they leave: the walls' tween takes 0.5 seconds, and the
    // second waited here covers the rollers' way back as well.
    Invoke("HideGiar", kHidePiecesAfter, [this] { ShowPieces(false); });
}

// Removes at most koukaNum things, harmful coins before bombs, with one count for both: with
// koukaNum 3 and two such coins, one bomb can still go.
void GiarScript::SweepHarm() {
    int removed = 0;
    for (GameObject* object : Scene::FindAllWithTag(FieldTag::kCoin)) {
        if (removed >= koukaNum) break;
        auto* effect = object->Get<CoinEffect>();
        // Skipped objects do not use up the count.
        if (!effect || !effect->IsOnField() || !FieldObject::IsHarmful(effect->coinValue)) continue;
        if (Hub().Pool) Hub().Pool->InstangeObj7(object->WorldPosition());
        effect->removeCoin();
        ++removed;
    }
    for (GameObject* bomb : Scene::FindAllWithTag(FieldTag::kBomb)) {
        if (removed >= koukaNum) break;
        if (Hub().Pool) Hub().Pool->InstangeObj7(bomb->WorldPosition());
        bomb->Destroy();
        ++removed;
    }
}

void GiarScript::ShortenCharges() {
    SettingManerger& hub = Hub();
    SkillControoler* skills = hub.skillControoler;
    if (!skills) return;
    for (int slot = 0; slot < GP::kPartySize; ++slot) {
        if (!HasUnit(slot) || skills->HasActiveSkill(slot)) continue;
        // Read before the charge changes: a skill that was ready already must not sound or start
        // by itself again below.
        const bool wasReady = skills->skillEnableFlg[slot];
        // Takes off no more than is left, so the count stops at 0: with 5 left and koukaNum 8, the
        // change is -5.
        skills->AddCharge(slot, -std::min(koukaNum, skills->skillChageCount[slot]));
        if (CharaWindow* panel = hub.charaWindow[slot]) panel->SetSkillCount();
        if (skills->skillChageCount[slot] > 0 || wasReady) continue;
        if (hub.soundController) hub.soundController->SoundPlay(Sfx::SkillReady);
        if (GP::autoSkillFlg && hub.charaWindow[slot]) hub.charaWindow[slot]->AutoSkillDo();
    }
}

/*
 * Runs the detail window of one unit: its picture, stats, equipment, milestones and skills, and
 * the buttons that train and equip it. ShowUnitWindow stores the unit and redraws everything from
 * saved data, so an action first saves its change and then calls it again. Other methods rely on
 * what the last redraw left behind: the unit, the mode, the number of open accessory slots and the
 * two skill levels. Item, accessory and skill link lists replace this window, while the skill and
 * special windows open over it.
 */
#include "units/detail/WeaponLevelUpWindow.h"

#include "data/PlayerData.h"
#include "data/UnitPlacement.h"
#include "data/ids/OrbEffect.h"
#include "data/ids/Upgrade.h"
#include "home/HomeControoler.h"
#include "home/WindowLocks.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/dialog/YesNoButtonControoler.h"
#include "home/purse/GoldCounter.h"
#include "home/sound/SoundController.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "state/GetState.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/rules/Milestones.h"
#include "state/text/LocaraizeText.h"
#include "theme/Button.h"
#include "theme/Marks.h"
#include "theme/Palette.h"
#include "theme/Tile.h"
#include "units/detail/AbirtyPlate.h"
#include "units/detail/SkillDetealWindow.h"
#include "units/items/MaterialWindow.h"
#include "units/list/UnitListWindow.h"
#include "units/orbs/OrbEuipeWidow.h"
#include "units/orbs/OrbWindow.h"
#include "units/special/SpecialWindow.h"

namespace {

constexpr float kLevelUpSeconds = 1;
constexpr float kNewSkillSeconds = 1.5f;
// For this long after a press, AutoEquipeButton ignores further ones.
constexpr float kAutoEquipLock = 0.2f;
constexpr int kLevelsPerMilestone = Milestones::kLevelsPerMilestone;
// The echo stands a little right of and below the picture.
constexpr Vec2 kEchoOffset{65, -15};

HomeControoler& Home() {
    return *Hub().homeControoler;
}

void Sound(int effect) {
    Hub().soundController->SoundPlay(effect);
}

const auto& UnitRow(int unit) {
    return PlayerData::UnitDatas[unit];
}

}  // namespace

// The stored unit comes first because the helpers below take no argument and read it. In view-only
// mode the equipment, the foot buttons and the skill link guide are passed over.
void WeaponLevelUpWindow::ShowUnitWindow(int unit, int mode) {
    // Kept so that a level reset can redraw the window in the mode it was opened in.
    tmpType = mode;
    unitID = unit;
    SetActive(true);
    Object().MoveToFront();
    const bool viewOnly = mode == kViewOnly;
    for (GameObject* object : hideObj) object->SetActive(!viewOnly);
    viewOnlyNote_->SetActive(viewOnly);
    // A unit already owned is looked at here too; it is trained from the unit list, not recruited again.
    if (viewOnly)
        viewOnlyText_->SetText(LocaraizeText::Label(Saved::OwnsUnit(unit) ? "units.viewOnlyOwned" : "units.viewOnly"));
    orbObj->SetActive(!viewOnly && Saved::HasUpgrade(Upgrade::ChallengeUnlock));
    if (orbObj->IsActive()) ShowOrbs();

    ShowPicture();
    zokuseiImage->sprite = theme::syuzokuMark(UnitRow(unit)[UnitCol::Element]);
    weaponIcon->sprite = theme::itemkindMark(UnitRow(unit)[UnitCol::Weapon]);
    stars_->Show(UnitRow(unit)[UnitCol::Rarity], false);
    nameText_->SetText(LocaraizeText::UnitName(unit));
    ShowStats();
    if (!viewOnly) ShowItems();
    // Must run before the skill lines below: it counts the two skill levels they show.
    ShowAbirty();

    const int skill = UnitRow(unit)[UnitCol::Skill];
    const int leaderSkill = UnitRow(unit)[UnitCol::LeaderSkill];
    skillIcon_Top[0]->ShowPicture(Hub().GetSprite(leaderSkill, SpriteType::leaderSkill), passiveLevel * 2);
    skillIcon_Top[1]->ShowPicture(Hub().GetSprite(skill, SpriteType::skill), skillLevel * 2);
    // The levels count from 0, so a unit with no skill milestone yet shows "Lv.1".
    skillLevelText[0]->SetText(fmt::format("Lv.{}", passiveLevel + 1));
    skillLevelText[1]->SetText(fmt::format("Lv.{}", skillLevel + 1));
    skillNameText_[0]->SetText(LocaraizeText::LeaderSkillName(leaderSkill));
    skillNameText_[1]->SetText(LocaraizeText::SkillName(skill));

    if (viewOnly) return;
    const bool linkOpen = Saved::GuideSeen(GuideId::AutoMode);
    skillLinkButton->SetActive(linkOpen);
    orbOverviewButton_->SetActive(orbObj->IsActive());
    // Comes after the buttons have been switched, since only active ones get a place.
    ArrangeFoot();
    // The link is tested first, so the guide is not asked for while the button is still hidden.
    // The lock is set only if the guide really appears.
    if (linkOpen && Home().ShowGuideOnce(GuideId::SkillLink)) MainWindowLock() = true;
    const bool linked = Saved::SkillLink(unit) != kNone;
    skillLinkButton->SetLabel(LocaraizeText::Ui(linked ? UiText::SkillLinking : UiText::SkillLink));
    skillLinkButton->SetChosen(linked);
}

// Shares the foot evenly among the visible buttons, in their listed order. With three of four
// visible, each takes a third and no hole is left.
void WeaponLevelUpWindow::ArrangeFoot() {
    constexpr float kGap = 16;
    std::vector<theme::Button*> shown;
    std::ranges::copy_if(footButtons_, std::back_inserter(shown), [](theme::Button* b) { return b->IsActive(); });
    for (int i = 0; i < std::ssize(shown); ++i) shown[i]->Object().SetBox(Box::Column(i, std::ssize(shown), kGap));
}

void WeaponLevelUpWindow::ShowPicture() {
    const auto& place = TextData::DetealUnitSpriteData[unitID];
    // The table holds percent, so 85 gives a scale of 0.85; the float divisor keeps the fraction.
    const float scale = place[PlacementCol::Scale] / 100.f;
    const Vec2 at{static_cast<float>(place[PlacementCol::X]), static_cast<float>(place[PlacementCol::Y])};
    for (int copy = 0; copy < std::ssize(icon); ++copy) {
        ui::Image& picture = *icon[copy];
        picture.sprite = Hub().GetSprite(unitID, SpriteType::Unit);
        // Has to follow the change of sprite, since the native size is that of the picture now
        // set.
        picture.SetNativeSize();
        picture.Object().scale = {scale, scale, 1};
        // Copy 0 is the picture itself; any other is its echo, moved aside.
        const Vec2 offset = copy == 0 ? Vec2{0} : kEchoOffset;
        picture.Object().position = {at.x + offset.x, at.y + offset.y, 0};
    }
    backdrop_->color = theme::syuzokuColor(UnitRow(unitID)[UnitCol::Element]);
}

void WeaponLevelUpWindow::ShowStats() {
    const UnitParam param = GetState::GetUnitParam(unitID);
    statText_[0]->SetText(GlobalParam::GetNum(param.ATK));
    statText_[1]->SetText(GlobalParam::GetNum(param.DEF));
    statText_[2]->SetText(GlobalParam::GetNum(param.HP));
    // The shown cost is the unit's own less what its accessories save: 20 with a cut of 3 shows
    // 17.
    costText_->SetText(
        std::to_string(UnitRow(unitID)[UnitCol::Cost] - GlobalParam::orbAbirty[unitID][OrbEffect::CostCut]));

    // Level and cap both count from 0 and are shown one higher: level 0 under a cap of 49 reads
    // "Lv.1/50".
    const int level = GetState::GetUnitLevel(unitID);
    const int cap = GetState::GetUnitMaxLevel(unitID);
    // At the cap the button steps back and names the cap instead of a price nobody can pay.
    levelUpButton->SetTone(level < cap ? theme::Tone::Gold : theme::Tone::Slate);
    if (level < cap) {
        const int price = GetState::GetUnitUpGreadNeedGold(unitID);
        needGoldText->SetText(GlobalParam::GetNum(price) + "G");
        // Gold equal to the price is enough, so the price turns to the warning colour only below
        // it.
        needGoldText->SetColor(GlobalParam::haveGold >= price ? kWhite : theme::kBad);
        levelText_->SetText(fmt::format("Lv.{}/{}", level + 1, cap + 1));
        return;
    }
    needGoldText->SetText(LocaraizeText::Label("units.levelMaxed"));
    needGoldText->SetColor(kWhite);
    levelText_->SetText(fmt::format("Lv.{}/{}", level + 1, LocaraizeText::Colored(cap + 1, "ff0000")));
    if (Home().ShowGuideOnce(GuideId::LevelCap)) MainWindowLock() = true;
}

void WeaponLevelUpWindow::ShowOrbs() {
    // Kept for OpenOrbEquipeWindowButton, which refuses the slots beyond this number.
    materialCount = Saved::OpenOrbSlots();
    for (int slot = 0; slot < std::ssize(orbTile_); ++slot) {
        const bool open = slot < materialCount;
        unlockMark[slot]->SetActive(!open);
        // A locked slot counts as empty whatever is saved for it, so no accessory is looked up
        // there.
        const int worn = open ? Saved::WornOrb(slot, unitID) : kNone;
        if (worn == kNone) {
            orbTile_[slot]->ShowEmpty(open);
            continue;
        }
        const OrbRecord orb = GetState::OrbDatas(worn);
        orbTile_[slot]->ShowOrb(orb.ID, orb.rearty);
    }
}

void WeaponLevelUpWindow::ShowItems() {
    // Unlike accessory slots, these have no lock: an empty one is always shown as open.
    for (int slot = 0; slot < std::ssize(itemTile_); ++slot) {
        const int worn = Saved::WornItem(slot, unitID);
        if (worn == kNone) {
            itemTile_[slot]->ShowEmpty(true);
            continue;
        }
        const ItemRecord item = GetState::ItemDatas(worn);
        itemTile_[slot]->ShowItem(item.ID, item.rearty);
    }
}

// Fills the milestone plates and, on the way, counts the skill levels reached. The counts start
// again from 0 because this runs on every redraw. A unit that has reached two SkillLevel entries
// ends with a skillLevel of 2, shown as "Lv.3".
void WeaponLevelUpWindow::ShowAbirty() {
    skillLevel = 0;
    passiveLevel = 0;
    const int group = UnitRow(unitID)[UnitCol::AbilityGroup];
    const int level = GetState::GetUnitLevel(unitID);
    for (int j = 0; j < std::ssize(abirtyPlates); ++j) {
        const int entry = PlayerData::UnitAbirtyGloopeDatas[group][j];
        AbirtyPlate& plate = *abirtyPlates[j];
        // Set both ways: a plate hidden for one unit's short group must come back for the next
        // unit.
        plate.SetActive(entry != kNone);
        if (entry == kNone) continue;
        const int need = GetState::SkillOpenLevel(j);
        const bool reached = level >= need;
        plate.ShowPlate(entry, reached, unitID, need);
        if (!reached) continue;
        if (entry == Milestone::SkillLevel) ++skillLevel;
        if (entry == Milestone::LeaderSkillLevel) ++passiveLevel;
        if (entry == Milestone::SpecialPower) specialUnrockFlg = true;
    }
}

void WeaponLevelUpWindow::CloseWindow() {
    SetActive(false);
    // Otherwise it would still be switched on, with the old unit's skill, when this window opens
    // again.
    skillWindow->SetActive(false);
    // The home screen's closing let go of the window's hold; the list takes it up again.
    Home().EnterWindow(false);
    (GlobalParam::togijyouFlg ? Home().TogijyouuUnitListWindow : Home().unitListWindow)->ReOpenWindow();
}

// The cap is checked before the payment, so no gold is taken for a level that cannot be had. Then
// come the new level, its milestone and the redraw, in that order, because the redraw reads what
// was saved.
void WeaponLevelUpWindow::DoLevelUp() {
    if (GetState::GetUnitLevel(unitID) >= GetState::GetUnitMaxLevel(unitID)) {
        return Hub().ararrtControoler->ShowArrart(Alert::LevelCapReached);
    }
    // Takes the gold as well as testing for it, so everything below has been paid for.
    if (!Wallet::PayGold(GetState::GetUnitUpGreadNeedGold(unitID))) {
        return Hub().ararrtControoler->ShowArrart(Alert::NotEnoughGold);
    }
    StartLevelUpEff();
    const int level = Saved::UnitLevel(unitID) + 1;
    Prefs::SetInt(Key::PlayerLevel(unitID), level);
    // Milestones go by the shown level, one above the saved one. If they came every 5 levels, a
    // saved level of 9, shown as 10, would give index 10 / 5 - 1 = 1.
    if ((level + 1) % kLevelsPerMilestone == 0) {
        Sound(Sfx::MilestoneLevelUp);
        CheckOpenAbirty((level + 1) / kLevelsPerMilestone - 1, false);
    } else {
        Sound(Sfx::LevelUp);
    }
    ShowUnitWindow(unitID, kNormal);
    Hub().goldCounter->ShowBattlePowe();
}

// Used in both directions: once for a milestone just reached, and by a reset for those passed on
// the way up. Only the first plays the effect.
void WeaponLevelUpWindow::CheckOpenAbirty(int i, bool levelRisetFlg) {
    if (!levelRisetFlg) ShowNewSkillGetEff();
    if (Milestones::Entry(unitID, i) == Milestone::SpecialPower) specialUnrockFlg = true;
    // The sign must match the direction, and a reset has to call this once for each milestone that
    // was applied.
    Milestones::Apply(unitID, i, levelRisetFlg ? -1 : 1);
}

void WeaponLevelUpWindow::LevelReset() {
    // Nothing changes yet; this only asks the question, and DoLevelReset does the work.
    Sound(Sfx::Button);
    Hub().yesNoButtonControoler->ShowYesNoWindow(Question::ResetLevel, unitID);
}

void WeaponLevelUpWindow::DoLevelReset() {
    const int level = Saved::UnitLevel(unitID);
    // Wider than int, because the sum over many levels can outgrow a single price.
    int64_t refund = 0;
    // Runs over shown levels, hence to level + 1, to find the same milestones as DoLevelUp. With a
    // saved level of 10 and a milestone every 5, it undoes indexes 0 and 1 at 5 and 10.
    for (int i = 1; i <= level + 1; ++i) {
        if (i % kLevelsPerMilestone == 0) CheckOpenAbirty(i / kLevelsPerMilestone - 1, true);
        // Reaching a saved level of 10 took ten steps, from 0 to 9, so the last round of the loop
        // adds no gold. At level 0 the refund is 0.
        if (i <= level) refund += GetState::GetLevelUpNeedGold(i - 1);
    }
    Wallet::AddGold(refund);
    Prefs::SetInt(Key::PlayerLevel(unitID), 0);
    Hub().ararrtControoler->ShowArrart(Alert::LevelWasReset, unitID);
    Hub().goldCounter->ShowBattlePowe();
    ShowUnitWindow(unitID, tmpType);
}

void WeaponLevelUpWindow::StartLevelUpEff() {
    // Switching it off and on starts the effect from the beginning even if it is still running.
    levelUpObj->SetActive(false);
    levelUpObj->SetActive(true);
    // Drops the hiding left over from an earlier press. With presses at 0 and 0.8 seconds, it
    // would otherwise cut the second effect off after 0.2.
    CancelInvoke("HideLevelUpObj");
    Invoke("HideLevelUpObj", kLevelUpSeconds, [this] { levelUpObj->SetActive(false); });
}

void WeaponLevelUpWindow::ShowNewSkillGetEff() {
    getNewSkillEff->SetActive(false);
    getNewSkillEff->SetActive(true);
    // As with the level-up effect, an earlier timer must not end the new showing early.
    CancelInvoke("HideGetSkillEff");
    Invoke("HideGetSkillEff", kNewSkillSeconds, [this] { getNewSkillEff->SetActive(false); });
}

void WeaponLevelUpWindow::MaterialChangeButton(int num) {
    SetActive(false);
    Sound(Sfx::Button);
    // Besides the slot and the unit, the list is given the unit's weapon kind.
    Home().equipWindow->OpenWindow(num, ListMode::Equip, unitID, UnitRow(unitID)[UnitCol::Weapon]);
}

void WeaponLevelUpWindow::OpenOrbEquipeWindowButton(int pos) {
    // Slots count from 0 here and from 1 in the message: with two open, position 2 is refused as
    // slot 3.
    if (pos >= materialCount) return Hub().ararrtControoler->ShowArrart(Alert::AccessorySlotLocked, pos + 1);
    SetActive(false);
    Sound(Sfx::Button);
    Home().orbWindow->OpenWindow(pos, ListMode::Equip, unitID);
}

void WeaponLevelUpWindow::AutoEquipeButton() {
    if (onFlg) return;
    // Equips before the power and the window are refreshed, since both should show the new
    // equipment.
    UnitListWindow::RecomendEquipe(unitID);
    onFlg = true;
    Invoke("Off", kAutoEquipLock, [this] { onFlg = false; });
    Hub().goldCounter->ShowBattlePowe();
    ShowUnitWindow(unitID, kNormal);
    Sound(Sfx::Button);
}

void WeaponLevelUpWindow::PageButton() {
    UnitListWindow::EquipePageOnlyUnit(unitID);
    ShowUnitWindow(unitID, kNormal);
    Hub().goldCounter->ShowBattlePowe();
    Sound(Sfx::Button);
}

void WeaponLevelUpWindow::OpenSkillLinkWindow() {
    SetActive(false);
    // The skill link is chosen in the ordinary unit list, so the other list must not stay open
    // beside it.
    Home().TogijyouuUnitListWindow->SetActive(false);
    Sound(Sfx::Button);
    Home().unitListWindow->OpenWindow(UnitListWindow::kSkillLink);
}

void WeaponLevelUpWindow::OpenOrbOverview() {
    Sound(Sfx::Button);
    orbEquipeWindow->OpenOrbEquipeWindow(unitID);
}

void WeaponLevelUpWindow::OpenSpecialWindow() {
    // This window stays active underneath, so closing the special window needs no redraw or
    // reopening.
    specialWindow->OpenOrbEquipeWindow(unitID);
    specialWindow->Object().MoveToFront();
    Sound(Sfx::Button);
}

void WeaponLevelUpWindow::CloseSpecialWindow() {
    specialWindow->SetActive(false);
    Sound(Sfx::Close);
}

// A flag of 1 means the battle skill; any other value means the leader skill. The levels come from
// the last ShowAbirty, so the unit must have been shown before.
void WeaponLevelUpWindow::OpenSkillwindow(int ultSkillFlg) {
    skillWindow->SetActive(true);
    skillWindow->MoveToFront();
    Sound(Sfx::Button);
    const bool battleSkill = ultSkillFlg == 1;
    // Serves both as the skill's id, for its name and picture, and as its first data row.
    const int row = UnitRow(unitID)[battleSkill ? UnitCol::Skill : UnitCol::LeaderSkill];
    skillName->SetText(battleSkill ? LocaraizeText::SkillName(row) : LocaraizeText::LeaderSkillName(row));
    skillIcon->ShowPicture(Hub().GetSprite(row, battleSkill ? SpriteType::skill : SpriteType::leaderSkill), 2);
    skillKindText->SetText(LocaraizeText::Ui(battleSkill ? UiText::BattleSkillTitle : UiText::LeaderSkillTitle));
    for (SkillDetealWindow* plate : skillDetealWindows) {
        // The plates get identical arguments, and each adds its own position to the row.
        plate->ShowPlate(!battleSkill, row, battleSkill ? skillLevel : passiveLevel, unitID);
    }
}

void WeaponLevelUpWindow::CloseSkillwindow() {
    skillWindow->SetActive(false);
    Sound(Sfx::Close);
}

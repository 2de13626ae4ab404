/*
 * Draws one reusable cell for an item or an accessory and carries out what its buttons ask. A
 * drawing call comes first: it sets the entry's saved index, rarity and kind of goods, and the
 * button handlers then act on those kept values instead of looking the entry up again. equipPos
 * and windowType must be set before drawing, since they choose the slot, the captions and the
 * buttons shown. The fixed cell also keeps its stats, which the list's cells read for their
 * differences, so it has to be drawn before them. Changes go to saved state, after which the
 * owning window is reopened or closed.
 */
#include "units/items/MaterialPlate.h"

#include "data/ItemData.h"
#include "data/PlayerData.h"
#include "data/ids/OrbEffect.h"
#include "data/ids/WeaponKind.h"
#include "home/HomeControoler.h"
#include "home/WindowLocks.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/purse/GoldCounter.h"
#include "home/sound/SoundController.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Text.h"
#include "state/GetState.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"
#include "state/records/ItemDataManager.h"
#include "state/text/AbirtyText.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/items/EpuipeYesNoWindow.h"
#include "units/items/ItemKyoukaWindow.h"
#include "units/items/MaterialWindow.h"
#include "units/orbs/OrbWindow.h"
#include "units/smithy/BlackSmithWindow.h"

namespace {

using LocaraizeText::Label;
using LocaraizeText::Ui;

constexpr int kKindAccessory = 5;
// Items of rarity 0 to 3 show the plain stone as their yield, those of 4 and above the rare one.
constexpr int kFirstRareStoneRarity = 4;
constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};
// The words between the picture and the buttons.
constexpr float kMiddleLeft = 228;
constexpr float kButtonsWidth = 366;

// ATK, DEF and HP, grown by the strengthening count or as stored.
std::array<int, 3> Stats(const ItemRecord& item, bool curve) {
    std::array stats = {item.ATK, item.DEF, item.HP};
    if (curve) {
        for (int& stat : stats) stat = GetState::GetEquipeItemKoukaNum(stat, item.kyoukakaisuu);
    }
    return stats;
}

HomeControoler& Home() {
    return *Hub().homeControoler;
}

}  // namespace

// The stored level counts from 0: Level 4 with a count of 3 gives "Lv.5", the name and "+3". A
// count of 0 adds nothing.
std::string MaterialPlate::ItemLine(const ItemRecord& item) {
    std::string line = fmt::format("Lv.{} {}", item.Level + 1, LocaraizeText::ItemName(item.ID));
    if (item.kyoukakaisuu > 0) line += fmt::format("+{}", item.kyoukakaisuu);
    return line;
}

// A cell may have shown another entry before, so the optional parts are first put back to a known
// state, and the drawing below turns on just what the mode needs. The entry's index has to be
// known before SetOperations, which is why that comes last.
void MaterialPlate::InstancePlate(int index, int cell, int unit, bool orbs) {
    materialIndex = index;
    listIndex = cell;
    unitID = unit;
    orbFlg = orbs;
    itemID = kNone;
    fixed_ = false;
    shown_ = true;
    equipeMark->SetActive(false);
    priceBlock_->SetActive(false);
    kyoukaButton_->SetActive(false);
    stoneButton_->SetActive(false);
    protectButton_->SetActive(true);
    mainButton_->SetActive(true);
    if (orbFlg) {
        ShowOrbPlate();
    } else {
        DrawItem();
    }
    SetOperations();
}

// Gives each button a name that tells its cell apart, such as "MaterialPlate.Button:12" for saved
// index 12. The fixed cell uses "equipped", since the same item may also stand in the list.
void MaterialPlate::SetOperations() {
    const std::string id = fixed_ ? "equipped" : std::to_string(tmoDataIndex);
    mainButton_->name = "MaterialPlate.Button:" + id;
    protectButton_->name = "MaterialPlate.ProtectionButton:" + id;
    kyoukaButton_->name = "MaterialPlate.KyoukaButton:" + id;
    stoneButton_->name = "MaterialPlate.StoneButton:" + id;
}

// What every item cell shows: `curve` grows the stats by the strengthening count (run finds are never strengthened).
void MaterialPlate::DrawItemLook(const ItemRecord& item, bool curve, bool compare) {
    // These three are kept for later: FinishItem looks the item up by itemID, dismantling uses the
    // rarity and the count, and KyoukaButton passes the count on.
    itemID = item.ID;
    rearty = item.rearty;
    kyoukakaisuu = item.kyoukakaisuu;
    statBlock_->SetActive(true);
    descriptionText_->Object().SetActive(false);
    nameText_->SetText(ItemLine(item));
    abilityText_->SetText(Ui(UiText::NoSpecialEffect));
    tile_->ShowItem(itemID, rearty);
    itemKindMark->sprite = theme::itemkindMark(ItemData::ItemDatas[itemID][ItemCol::Weapon]);
    const std::array<int, 3> stats = Stats(item, curve);
    for (int i = 0; i < std::ssize(stats); ++i) SetParamText(i, stats[i], compare);
}

void MaterialPlate::DrawOrbLook(const OrbRecord& orb) {
    itemID = orb.ID;
    orbKind = orb.kind;
    rearty = orb.rearty;
    // The stats and the description take up the same area, so one is switched off whenever the
    // other is switched on.
    statBlock_->SetActive(false);
    descriptionText_->Object().SetActive(true);
    nameText_->SetText(LocaraizeText::OrbName(orb.ID));
    descriptionText_->SetText(AbirtyText::BuildOrbText(orb.kind, orb.value));
    tile_->ShowOrb(orb.ID, rearty);
    itemKindMark->sprite = theme::itemkindMark(kKindAccessory);
}

void MaterialPlate::DrawItem() {
    const MaterialDataList& row = MaterialWindow::List().at(materialIndex);
    // Set before ShowProtection, which builds its key from this index; in the other order the lock
    // of the entry drawn before would show.
    tmoDataIndex = row.dataIndex;
    ShowProtection();
    if (windowType == ListMode::Strengthen) {
        const int worn = Saved::WornItem(equipPos, unitID);
        equipeMark->SetActive(worn != kNone && worn == tmoDataIndex);
        equipeMarkText_->SetText(Ui(UiText::Equipped));
    }
    // Differences are shown only against a fixed cell that holds something. The pointer tests must
    // stay ahead of shown(), and SetParamText relies on them, as it follows both pointers without
    // a test.
    const bool compare = windowType != ListMode::Dismantle && materialWindow && materialWindow->equipMaterialPlate &&
                         materialWindow->equipMaterialPlate->shown();
    DrawItemLook(row, true, compare);
    FinishItem(rearty, CheckPotection());
}

// Sets up the buttons for the mode, once DrawItemLook has set itemID. A protected item keeps its
// dismantle button, but shut, and still shows what it would yield.
void MaterialPlate::FinishItem(int rarity, bool protectedItem) {
    mainButton_->interactable = true;
    switch (windowType) {
        case ListMode::Strengthen:
            ShowMainButton(UiText::Enhance, true);
            stoneButton_->SetActive(true);
            break;
        case ListMode::Dismantle:
            ShowMainButton(UiText::DismantleItem, !protectedItem);
            ShowSellPoint(rarity);
            break;
        case ListMode::Equip: {
            kyoukaButton_->SetActive(true);
            const auto& item = ItemData::ItemDatas[itemID];
            // Only weapons are tied to a unit, by weapon kind; an item of any other category fits
            // everyone.
            const bool fits = item[ItemCol::Category] != ItemCategory::Weapon ||
                              item[ItemCol::Weapon] == PlayerData::UnitDatas[unitID][UnitCol::Weapon];
            ShowMainButton(fits ? UiText::Equip : UiText::CannotEquip, fits);
            break;
        }
        default: break;
    }
    starObj->Show(rarity);
}

void MaterialPlate::ShowMainButton(int uiText, bool enabled) {
    // Being shut outweighs the caption: a protected item's dismantle button is slate, not red.
    const bool destroys = uiText == UiText::DismantleItem;
    // A button that cannot be pressed steps back, as the other shut buttons of the game do.
    mainButton_->SetTone(!enabled                    ? theme::Tone::Slate
                         : destroys                  ? theme::Tone::Red
                         : uiText == UiText::Enhance ? theme::Tone::Blue
                                                     : theme::Tone::Green);
    mainButton_->SetLabel(Ui(uiText));
    mainButton_->interactable = enabled;
    mainButton_->Label().SetColor(enabled ? kWhite : kDimmed);
}

// The accessory counterpart of DrawItem, reading the accessory list in GetState. Equip stays open
// even for a kind the unit already wears; that is checked on the press, in Button.
void MaterialPlate::ShowOrbPlate() {
    const MaterialDataList& row = GetState::haveOrbDataList.at(materialIndex);
    tmoDataIndex = row.dataIndex;
    ShowProtection();
    DrawOrbLook(row.ToOrb());
    if (windowType == ListMode::Dismantle) {
        ShowMainButton(UiText::DismantleItem, !CheckPotection());
        ShowSellPoint(rearty);
    } else {
        ShowMainButton(UiText::Equip, true);
    }
    starObj->Show(rearty);
}

// Turns this plate into the fixed cell, whose main button removes what is worn. With an empty slot
// the whole cell hides and shown_ is false, which also stops the list's cells from comparing.
void MaterialPlate::InstanceEquipPlate(int unit, bool orbs) {
    unitID = unit;
    orbFlg = orbs;
    fixed_ = true;
    protectButton_->SetActive(false);
    stoneButton_->SetActive(false);
    priceBlock_->SetActive(false);
    equipeMark->SetActive(false);
    mainButton_->SetActive(true);
    const int worn = orbs ? Saved::WornOrb(equipPos, unit) : Saved::WornItem(equipPos, unit);
    shown_ = worn != kNone;
    Object().SetActive(shown_);
    // Cleared before the early return, so that no stats of an earlier item linger; for an
    // accessory they stay at zero.
    equipeParam = {};
    tmoDataIndex = worn;
    if (!shown_) return;
    ShowMainButton(UiText::RemoveItem, true);
    // Accessories can't be enhanced, and their plates have no materialWindow for KyoukaButton to
    // use.
    kyoukaButton_->SetActive(!orbs);
    if (orbs) {
        DrawOrbLook(GetState::OrbDatas(worn));
    } else {
        const ItemRecord item = GetState::ItemDatas(worn);
        DrawItemLook(item, true, false);
        equipeParam = Stats(item, true);
    }
    starObj->Show(rearty);
    SetOperations();
}

void MaterialPlate::InstanceFindPlate(const MaterialDataList& find) {
    constexpr int kStoneRarityStep = 2;  // the three stones show as rarities 2 to 4
    fixed_ = false;
    shown_ = true;
    orbFlg = find.IsOrb();
    for (GameObject* control : {&mainButton_->Object(), &kyoukaButton_->Object(), &stoneButton_->Object(),
                                &protectButton_->Object(), priceBlock_}) {
        control->SetActive(false);
    }
    // Nothing here is pressed: the words take the buttons' room.
    middle_->SetBox(Box::Fill(kMiddleLeft, 14, 24, 14));
    int dismantledFrom = kNone;
    if (find.IsStone()) {
        rearty = find.ID + kStoneRarityStep;
        statBlock_->SetActive(false);
        descriptionText_->Object().SetActive(true);
        descriptionText_->SetText(Label(fmt::format("items.stoneText{}", find.ID)));
        nameText_->SetText(Label(fmt::format("items.stone{}", find.ID)));
        tile_->ShowPicture(theme::normalItemsAtlas(theme::Goods::EnhancementStone), rearty);
        itemKindMark->sprite = {};
    } else if (orbFlg) {
        DrawOrbLook(find.ToOrb());
        dismantledFrom = Saved::AutoOrbSellRarity();
    } else {
        DrawItemLook(find.ToItem(), false, false);
        dismantledFrom = Saved::AutoItemSellRarity();
    }
    // The setting is an upper bound that includes itself: at 2, a find of rarity 2 is marked as
    // dismantled and one of rarity 3 is not. Stones are never marked.
    const bool dismantled = !find.IsStone() && rearty <= dismantledFrom;
    equipeMark->SetActive(dismantled);
    if (dismantled) equipeMarkText_->SetText(Ui(UiText::Dismantled));
    starObj->Show(rearty);
}

// Writes the value and, when comparing, its difference from the worn item on a second line. With
// 12 against a worn 9 it reads "+12%" and a blue "(+3%)"; with 12 against 15 the second line is a
// red "(-3%)". Equal values get no second line, and 0 against 9 gives a dash with "(-9%)".
void MaterialPlate::SetParamText(int num, int value, bool compare) {
    std::string text = value == 0 ? "-" : fmt::format("{}{}%", value > 0 ? "+" : "", value);
    if (compare) {
        const int d = value - materialWindow->equipMaterialPlate->equipeParam[num];
        if (d >= 1) text += "\n" + LocaraizeText::Colored(fmt::format("(+{}%)", d), "0099ff");
        if (d < 0) text += "\n" + LocaraizeText::Colored(fmt::format("({}%)", d), "ff0000");
    }
    statText_[num]->SetText(text);
}

void MaterialPlate::ShowSellPoint(int rarity) {
    priceBlock_->SetActive(true);
    using theme::Goods::EnhancementStone, theme::Goods::MagicStone, theme::Goods::RareEnhancementStone;
    const int goods = orbFlg ? MagicStone : rarity < kFirstRareStoneRarity ? EnhancementStone : RareEnhancementStone;
    priceIcon_->sprite = theme::normalItemsAtlas(goods);
    goldTextObj->SetText(fmt::format("x{}", GetState::GetSellPoint(rarity, orbFlg)));
}

// Items and accessories have separate keys, so orbFlg and tmoDataIndex must both be set before
// this is asked. Just the value 1 counts as protected.
bool MaterialPlate::CheckPotection() const {
    const std::string key = orbFlg ? Key::ProtectionOrb(tmoDataIndex) : Key::ProtectionItem(tmoDataIndex);
    return Prefs::GetInt(key) == 1;
}

void MaterialPlate::ShowProtection() {
    const bool locked = CheckPotection();
    protectButton_->SetTone(locked ? theme::Tone::Gold : theme::Tone::Slate);
    protectButton_->SetIcon(locked ? "Ui/Lock" : "Ui/Shield");
}

// Tells whether the unit may wear this kind in slot equipPos. Say slot 0 holds kind 3 and slot 1
// holds kind 7, and slot 1 is being changed: kind 7 passes, as it replaces its like, while kind 3
// is refused because slot 0 keeps it. Empty slots never clash.
bool MaterialPlate::CheckOrbEquipe(int koukaID) const {
    const auto kindIn = [this](int slot) {
        const int worn = Saved::WornOrb(slot, unitID);
        return worn == kNone ? kNone : GetState::OrbDatas(worn).kind;
    };
    const int current = kindIn(equipPos);
    for (int slot = 0; slot < Saved::kEquipSlots; ++slot) {
        const int kind = kindIn(slot);
        if (kind != kNone && kind == koukaID && current != kind) return false;
    }
    return true;
}

// One handler serves every caption of the main button, so the mode and fixed_ decide what a press
// means. It does not repeat the checks for protection or weapon kind: the drawing code shuts the
// button in those cases.
void MaterialPlate::Button() {
    if (GlobalParam::windowOpenFlg[2]) return;
    SoundController& sound = *Hub().soundController;
    // Leaves before any sound is played here, since KyoukaButton plays its own.
    if (windowType == ListMode::Strengthen) return KyoukaButton();
    if (windowType == ListMode::Dismantle) {
        sound.SoundPlay(Sfx::Trade);
        if (orbFlg) {
            // Accessories have no strengthening count, so 0 is passed instead of kyoukakaisuu,
            // which an accessory's drawing does not set.
            MaterialWindow::SellItems(true, rearty, 0);
            GetState::DeleteOrbData(tmoDataIndex);
            // The position is noted while the present list is still up, and only then is the list
            // opened again.
            orbWindow->scrollPos = orbWindow->ScrollPosition();
            orbWindow->OpenBuyParkWindow();
            if (Home().blackSmithWindow) Home().blackSmithWindow->ShowHaveGatyaPointWindow();
            return;
        }
        MaterialWindow::SellItems(false, rearty, kyoukakaisuu);
        ItemDataManager::RemoveItemFromCache(tmoDataIndex);
        materialWindow->scrollPos = materialWindow->ScrollPosition();
        return materialWindow->OpenBuyParkWindow();
    }
    sound.SoundPlay(Sfx::Equip);
    if (!orbFlg) {
        // Removing is equipping nothing: the fixed cell passes kNone through the same call.
        ItemDataManager::UpdateUnitEquip(unitID, equipPos, fixed_ ? kNone : tmoDataIndex);
        Hub().goldCounter->ShowBattlePowe();
        return materialWindow->CloseMaterialWindow(false);
    }
    // The slot is read before it is overwritten, because the cost cut of the old accessory is
    // saved apart from the slot and has to be taken back with it. One value per unit is enough,
    // since CheckOrbEquipe allows each kind once.
    const int before = Saved::WornOrb(equipPos, unitID);
    const bool costCutBefore = before != kNone && GetState::OrbDatas(before).kind == OrbEffect::CostCut;
    if (fixed_) {
        Prefs::SetInt(Key::EpuipeOrb(equipPos, unitID), kNone);
        if (costCutBefore) Prefs::SetInt(Key::DownOrbCost(unitID), 0);
    } else {
        const OrbRecord orb = GetState::OrbDatas(tmoDataIndex);
        // The check comes before the first write, so a refusal leaves both the slot and the saved
        // cost cut as they were, with the window still open.
        if (!CheckOrbEquipe(ItemData::OrbDatas[orb.ID][OrbCol::Effect])) {
            return Hub().ararrtControoler->ShowArrart(Alert::SameAccessoryTwice);
        }
        // Clear first, then set: replacing a cut of 10 with one of 15 must end at 15, and the
        // other order would end at 0.
        if (costCutBefore) Prefs::SetInt(Key::DownOrbCost(unitID), 0);
        if (orb.kind == OrbEffect::CostCut) Prefs::SetInt(Key::DownOrbCost(unitID), orb.value);
        Prefs::SetInt(Key::EpuipeOrb(equipPos, unitID), tmoDataIndex);
    }
    // These run once the slot and the cost cut are saved, for both wearing and removing.
    GetState::GetPlayerParam();
    Hub().goldCounter->ShowBattlePowe();
    orbWindow->CloseOrbWindow(false);
}

// Flips the protection of the drawn entry. Taking it off deletes the key instead of storing 0,
// which reads the same in CheckPotection.
void MaterialPlate::ProtectionButton() {
    Hub().soundController->SoundPlay(Sfx::Button);
    const std::string key = orbFlg ? Key::ProtectionOrb(tmoDataIndex) : Key::ProtectionItem(tmoDataIndex);
    if (Prefs::GetInt(key) == 1) {
        Prefs::DeleteKey(key);
    } else {
        Prefs::SetInt(key, 1);
    }
    // The whole cell is drawn again, not just the lock, because in dismantle mode the main button
    // opens or shuts with the protection. The redraw clears fixed_, which is fine as the fixed
    // cell hides this button.
    InstancePlate(materialIndex, listIndex, unitID, orbFlg);
}

void MaterialPlate::KyoukaButton() {
    Hub().soundController->SoundPlay(Sfx::Button);
    // The count is the one last drawn, so the cell must be drawn again after each step; the window
    // does that through the reference it is given.
    materialWindow->kyoukaWindow->OpenWindow(tmoDataIndex, kyoukakaisuu, unitID, *materialWindow);
}

void MaterialPlate::StoneButton() {
    materialWindow->stoneWindow->ShowKyoukaWindow(tmoDataIndex, *materialWindow);
}

MaterialPlate& MaterialPlate::Build(GameObject& cell, MaterialWindow* materialWindow, OrbWindow* orbWindow) {
    using theme::AddButton;
    // The protect switch leaves the rest of its row to Enhance, whose name is long in some languages.
    constexpr float kShield = 108;
    constexpr float kBesideShield = kShield + 10;
    // The button callbacks below hold a reference to this component, so it must outlive the
    // buttons.
    auto& plate = cell.Add<MaterialPlate>();
    plate.materialWindow = materialWindow;
    plate.orbWindow = orbWindow;
    ui::AddPanel(cell, Box::Fill(), theme::kPlate);

    plate.tile_ = &theme::AddTile(cell, Box::Left(116, 14, 184, 184));
    plate.itemKindMark = &ui::AddImage(cell, Box::TopLeft(48, -40, 64, 64));
    plate.starObj = &theme::AddStars(cell, Box::BottomLeft(116, 26, 184, 34), ItemRecord::kMaxRarity + 1);
    // One tag serves two uses: "Equipped" in the strengthening list and "Dismantled" on a find.
    // Its text is set whenever it is shown.
    plate.equipeMark = &cell.AddChild(Box::BottomLeft(116, 76, 176, 48));
    plate.equipeMarkText_ = &theme::AddTag(*plate.equipeMark, Box::Fill(), {}, theme::kGood.Darker(0.4f));

    GameObject& middle = cell.AddChild(Box::Fill(kMiddleLeft, 14, kButtonsWidth, 14));
    plate.middle_ = &middle;
    plate.nameText_ = &ui::AddText(middle, Box::TopBand(0, 60, 0), {}, theme::kHeading.Sized(42).Left().OneLine());
    plate.statBlock_ = &middle.AddChild(Box::Fill(0, 66, 0, 0));
    constexpr std::array kStats = {"ATK", "DEF", "HP"};
    for (int i = 0; i < 3; ++i) {
        GameObject& column = ui::AddPanel(*plate.statBlock_, Box::Column(i, 3, 10), theme::kWell).Object();
        // Replaces the box given just above: column 1 runs from 1/3 to 2/3 of the width, less 10
        // as a gap, and the lowest 22% of the height is left to the ability line. The divisor must
        // stay a float, as i / 3 in whole numbers is 0 for every column.
        column.SetBox({{i / 3.f, 0.22f}, {(i + 1) / 3.f, 1}, {0, 0}, {-10, 0}});
        ui::AddText(column, Box::TopBand(4, 36, 8), kStats[i], theme::kCaption.Sized(30));
        plate.statText_[i] = &ui::AddText(column, Box::Fill(6, 38, 6, 4), {}, theme::kNumber.Sized(38));
    }
    plate.abilityText_ =
        &ui::AddText(*plate.statBlock_, Box::BottomBand(0, 38, 0), {}, theme::kCaption.Sized(30).Left().OneLine());
    // Lies in the same box as statBlock_, so each drawing call must leave only one of the two
    // active.
    plate.descriptionText_ = &ui::AddText(middle, Box::Fill(0, 66, 0, 0), {}, theme::kBody.Sized(38).Left().Top());

    GameObject& right = cell.AddChild(Box::Right(-182, 0, 340, 242));
    plate.mainButton_ = &AddButton(
        right, Box::BottomBand(0, 116, 0), {}, "MaterialPlate.Button", [&plate] { plate.Button(); },
        theme::Tone::Green);
    GameObject& upper = right.AddChild(Box::TopBand(0, 116, 0));
    plate.kyoukaButton_ = &AddButton(upper, Box::Fill(0, 0, kBesideShield, 0), LocaraizeText::Ui(UiText::Enhance),
                                     "MaterialPlate.KyoukaButton", [&plate] { plate.KyoukaButton(); });
    plate.stoneButton_ = &AddButton(
        upper, Box::Fill(0, 0, kBesideShield, 0), Label("items.stoneStep"), "MaterialPlate.StoneButton",
        [&plate] { plate.StoneButton(); }, theme::Tone::Gold);
    // Enhance, the stone button and this price share one box beside the protect switch. At most
    // one may be on in a drawn cell, or they would cover each other.
    plate.priceBlock_ = &ui::AddPanel(upper, Box::Fill(0, 0, kBesideShield, 0), theme::kWell).Object();
    plate.priceIcon_ = &ui::AddImage(*plate.priceBlock_, Box::Left(50, 0, 76, 76));
    plate.goldTextObj = &ui::AddText(*plate.priceBlock_, Box::Fill(90, 0, 8, 0), {}, theme::kNumber.Sized(42));
    plate.protectButton_ =
        &theme::AddIconButton(upper, Box::Right(-kShield / 2, 0, kShield, 116), "Ui/Shield",
                              "MaterialPlate.ProtectionButton", [&plate] { plate.ProtectionButton(); });
    return plate;
}

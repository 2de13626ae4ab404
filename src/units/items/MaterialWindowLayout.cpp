/*
 * Builds the widgets of a MaterialWindow and hands them over through its private pointers. Build
 * creates the window, sets its origin and runs AddAll, which adds the head for that origin, then
 * the list, the buttons and the upgrade effect. The head's height travels in top_ to listTop_,
 * from which PlaceList later sets the list again for the mode shown. Widgets that an origin does
 * not use stay null, which is why MaterialWindow tests several of them. The builder is a
 * temporary, so callbacks hold the window and not the builder.
 */
#include "platform/ui/RecyclingList.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/items/MaterialPlate.h"
#include "units/items/MaterialWindow.h"
#include "units/orbs/OrbWindow.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

// From the top: what the window is for (the slot's item and the kind tabs, the dismantle tabs, or the stones), the
// cells, and the buttons.
class MaterialWindowLayout {
public:
    // Public because PlaceList subtracts it when the kind tabs are hidden.
    static constexpr float kTabsHeight = 112;
    static constexpr float kButtonsHeight = 132;

    MaterialWindowLayout(MaterialWindow& window, GameObject& body) : w_(window), body_(body) {}

    // The head has to be built first: it sets top_, and the list area and the accessory list are
    // placed from that.
    void AddAll(OrbWindow* orbs) {
        switch (w_.origin_) {
            case MaterialWindow::Origin::UnitDetail: AddEquipped(); break;
            case MaterialWindow::Origin::Blacksmith: AddSellTabs(); break;
            case MaterialWindow::Origin::Strengthening: AddStones(); break;
        }
        // An empty row for the other origins, so that OpenWindow can switch equippedRow_ without
        // asking whether it exists.
        if (!w_.equippedRow_) w_.equippedRow_ = &body_.AddChild(Box::TopBand(0, 0));
        w_.listTop_ = top_;
        // Leaves 132 + 10 = 142 at the bottom for the buttons. PlaceList uses the same margin, so
        // change both together.
        w_.listArea_ = &body_.AddChild(Box::Fill(0, top_, 0, kButtonsHeight + 10));
        AddList(*w_.listArea_);
        AddButtons();
        // The accessory list was built elsewhere and is moved into this window. It starts level
        // with the item list but runs to the bottom edge, since its tab hides the sort and
        // dismantle-all buttons. It stays hidden until that tab is chosen.
        if (orbs) {
            w_.sellOrbWindow = orbs;
            orbs->Object().SetParent(body_);
            orbs->Object().SetBox(Box::Fill(0, top_, 0, 0));
            orbs->SetActive(false);
        }
        w_.kyoukaEffObj = &theme::AddHalo(body_, Box::Center(0, 0, 900, 900), theme::kGold);
        ui::AddText(*w_.kyoukaEffObj, Box::Center(0, 0, 900, 150), Label("items.enhanced"), theme::kBanner.Sized(96));
        w_.kyoukaEffObj->SetActive(false);
    }

private:
    // The lambda captures the window by reference and passes it to the action. Capturing this
    // builder instead would leave a dangling reference once Build returns.
    template <class Action>
    theme::Button& AddButton(GameObject& parent, const Box& box, std::string_view label, const std::string& operation,
                             Action action, theme::Tone tone = theme::Tone::Blue) {
        return theme::AddButton(
            parent, box, label, "MaterialWindow." + operation, [&w = w_, action] { action(w); }, tone);
    }

    void AddEquipped() {
        w_.equippedRow_ = &body_.AddChild(Box::TopBand(0, 330, 8));
        ui::AddText(*w_.equippedRow_, Box::TopBand(0, 56, 20), Ui(UiText::Equipped), theme::kHeading.Sized(40).Left());
        GameObject& slot = ui::AddPanel(*w_.equippedRow_, Box::Fill(0, 60, 0, 0), theme::kWell).Object();
        ui::AddText(slot, Box::Fill(), Label("items.nothingWorn"), theme::kBody.Colored(theme::kMist));
        GameObject& cell = slot.AddChild(Box::Fill(4));
        // A single fixed plate for the worn item, outside the recycled cells; OpenWindow fills it
        // in equip mode.
        w_.equipMaterialPlate = &MaterialPlate::Build(cell, &w_, nullptr);
        // The tab for all kinds comes first, so a tab's index is its kind plus one: tab 0 calls
        // ChangeTabButton(-1) and tab 1 calls it with kind 0. ShowTabs adds the one back.
        std::vector<theme::Tabs::Tab> tabs = {{Ui(UiText::All), {}}};
        for (int kind = 0; kind < 3; ++kind)
            tabs.push_back({Label(fmt::format("items.kind{}", kind)), theme::itemkindMark(kind)});
        GameObject& row = body_.AddChild(Box::TopBand(340, kTabsHeight, 12));
        w_.weaponTabs_ = &theme::AddTabs(row, Box::Fill(), tabs, "MaterialWindow.ChangeTabButton",
                                         [&w = w_](int i) { w.ChangeTabButton(i - 1); });
        // The worn item's row takes 330 and a gap of 10, then come the tabs and another gap: 340 +
        // 112 + 10 = 462.
        top_ = 340 + kTabsHeight + 10;
    }

    // The index goes unchanged to SellWindowChangeTabButton, so the order of the tabs is fixed by
    // the numbers used there: accessories must stay at 3, and the others at their category plus
    // one.
    void AddSellTabs() {
        const std::vector<theme::Tabs::Tab> tabs = {{Ui(UiText::Equipment), {}},
                                                    {Ui(UiText::Weapon), theme::itemkindMark(0)},
                                                    {Ui(UiText::Armor), theme::itemkindMark(3)},
                                                    {Ui(UiText::Accessory), theme::itemkindMark(5)}};
        GameObject& row = body_.AddChild(Box::TopBand(0, kTabsHeight, 12));
        w_.sellTabs_ = &theme::AddTabs(row, Box::Fill(), tabs, "MaterialWindow.SellWindowChangeTabButton",
                                       [&w = w_](int i) { w.SellWindowChangeTabButton(i); });
        top_ = kTabsHeight + 10;
    }

    void AddStones() {
        w_.stoneRow_ = &body_.AddChild(Box::TopBand(0, 120, 12));
        for (int tier = 0; tier < std::ssize(w_.kyoukaItemNum); ++tier) {
            GameObject& chip = ui::AddPanel(*w_.stoneRow_, Box::Column(tier, 3, 14), theme::kWell).Object();
            // The picture number is the tier plus 2, so tiers 0 to 2 show pictures 2 to 4.
            theme::AddTile(chip, Box::Left(60, 0, 100, 100))
                .ShowPicture(theme::normalItemsAtlas(theme::Goods::EnhancementStone), tier + 2);
            ui::AddText(chip, Box::Fill(116, 6, 10, 56), Label(fmt::format("items.stone{}", tier)),
                        theme::kCaption.Sized(28).Left());
            // Created without text; ShowStones writes the stock when the window opens and after an
            // upgrade.
            w_.kyoukaItemNum[tier] = &ui::AddText(chip, Box::Fill(116, 54, 10, 4), {}, theme::kNumber.Sized(44).Left());
        }
        // The row's 120 and a gap of 10.
        top_ = 130;
    }

    void AddList(GameObject& area) {
        GameObject& well = ui::AddPanel(area, Box::Fill(8, 0, 8, 0), theme::kWell).Object();
        const ui::ListLayout layout{.columns = 1, .rowHeight = MaterialPlate::kHeight, .gap = 12};
        // The first callback furnishes a new cell with a plate, the second fills it for an entry.
        // The second reads the slot, mode and unit from the window at drawing time, so the same
        // cells serve the equip list and its dismantling mode.
        w_.list_ = &ui::AddList(
            well, Box::Fill(4), layout, [&w = w_](GameObject& cell) { MaterialPlate::Build(cell, &w, nullptr); },
            [&w = w_](GameObject& cell, int index) {
                MaterialPlate& plate = *cell.Get<MaterialPlate>();
                // Slot and mode are set before InstancePlate draws the plate, in the same order as
                // OpenWindow uses for the worn item.
                plate.equipPos = w.tmpParkEquipPos;
                plate.windowType = w.type;
                plate.InstancePlate(index, index, w.unitID, false);
            });
        w_.emptyText_ =
            &ui::AddText(well, Box::CenterBand(0, 200, 60), Label("items.empty"), theme::kBody.Colored(theme::kMist));
    }

    void AddButtons() {
        GameObject& row = body_.AddChild(Box::BottomBand(6, kButtonsHeight - 8, 12));
        const bool equip = w_.origin_ == MaterialWindow::Origin::UnitDetail;
        const bool blacksmith = w_.origin_ == MaterialWindow::Origin::Blacksmith;
        // The equip list and the blacksmith have a second button beside sorting; for strengthening
        // the sort button has the whole row.
        const int count = equip || blacksmith ? 2 : 1;
        w_.sortButton = &AddButton(
            row, Box::Column(0, count, 14), {}, "SortButton", [](MaterialWindow& w) { w.SortButton(); },
            theme::Tone::Slate);
        // The button is made without a label and its text is kept, so that DoSort can rename it.
        // The first order's name set below stays if the saved number is out of range.
        w_.sortText = &w_.sortButton->Label();
        w_.sortText->SetText(Label("items.sort0"));
        w_.sortButton->SetIcon("Ui/Sort");
        if (equip) {
            // Has no label yet, because that depends on the mode; OpenWindow sets it.
            w_.parkChangeButton = &AddButton(row, Box::Column(1, count, 14), {}, "WindowModeChangeButton",
                                             [](MaterialWindow& w) { w.WindowModeChangeButton(); });
        }
        if (blacksmith) {
            w_.sellAllButton_ = &AddButton(
                row, Box::Column(1, count, 14), Ui(UiText::DismantleAll), "CallAllSellWindow",
                [](MaterialWindow& w) { w.CallAllSellWindow(); }, theme::Tone::Red);
        }
    }

    MaterialWindow& w_;
    GameObject& body_;
    float top_ = 0;
};

// The list reaches up to where the shown head of the window ends: the equip list's head is the slot's item and, for
// a weapon, the kind tabs; dismantling from the equip list has no head.
void MaterialWindow::PlaceList() {
    float top = listTop_;
    if (origin_ == Origin::UnitDetail) {
        // With the head of 462, slot 0 starts the list at 462, another slot at 462 - 112 = 350
        // because the kind tabs are hidden, and dismantling at 0.
        top = type != ListMode::Equip ? 0 : parkEquipPos == 0 ? listTop_ : listTop_ - MaterialWindowLayout::kTabsHeight;
    }
    listArea_->SetBox(Box::Fill(0, top, 0, MaterialWindowLayout::kButtonsHeight + 10));
}

MaterialWindow& MaterialWindow::Build(GameObject& canvas, int type, Origin origin, OrbWindow* orbs) {
    // Indexed by the value of Origin, so the titles must stay in the order of that enum.
    const int titles[] = {UiText::EquipmentList, UiText::DismantleMenu, UiText::EnhanceMenu};
    const int title = titles[static_cast<int>(origin)];
    const auto [window, frame] =
        theme::AddWindowOf<MaterialWindow>(canvas, {Ui(title), {}, "MaterialWindow.CloseMaterialWindow"},
                                           [](MaterialWindow& w) { w.CloseMaterialWindow(); });
    window.type = type;
    // Must be set before AddAll, which chooses the head and the buttons by it.
    window.origin_ = origin;
    MaterialWindowLayout(window, frame.body).AddAll(orbs);
    return window;
}

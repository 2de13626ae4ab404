/*
 * Builds the accessory window in its two forms and hands the pieces to OrbWindow, whose private
 * pointers it fills as a friend. The framed form gets the equipped row and the mode button; the
 * bare panel gets a dismantle-all button instead and leaves those pointers null, which OpenWindow
 * and PlaceList test for. The layout object lives only while Build runs, but its callbacks go on
 * serving the window.
 */
#include "platform/ui/RecyclingList.h"
#include "state/GetState.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/items/MaterialPlate.h"
#include "units/orbs/OrbWindow.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

// The slot's accessory above (for equipping), the cells, and the buttons.
class OrbWindowLayout {
public:
    static constexpr float kButtonsHeight = 132;
    // The equipped row is 330 high, so 10 are left between it and the list.
    static constexpr float kEquippedHeight = 340;

    OrbWindowLayout(OrbWindow& window, GameObject& body) : w_(window), body_(body) {}

    // Shared by AddAll and PlaceList, so that the list keeps the same sides and bottom and only
    // its top moves.
    static Box ListBox(float top) { return Box::Fill(8, top, 8, kButtonsHeight + 10); }

    void AddAll(bool framed) {
        if (framed) {
            w_.equippedRow_ = &body_.AddChild(Box::TopBand(0, 330, 8));
            ui::AddText(*w_.equippedRow_, Box::TopBand(0, 56, 20), Ui(UiText::Equipped),
                        theme::kHeading.Sized(40).Left());
            GameObject& slot = ui::AddPanel(*w_.equippedRow_, Box::Fill(0, 60, 0, 0), theme::kWell).Object();
            ui::AddText(slot, Box::Fill(), Label("items.nothingWorn"), theme::kBody.Colored(theme::kMist));
            GameObject& cell = slot.AddChild(Box::Fill(4));
            w_.equipMaterialPlate = &MaterialPlate::Build(cell, nullptr, &w_);
        }
        GameObject& well = ui::AddPanel(body_, ListBox(framed ? kEquippedHeight : 0), theme::kWell).Object();
        w_.listWell_ = &well;
        const ui::ListLayout layout{.columns = 1, .rowHeight = MaterialPlate::kHeight, .gap = 12};
        // The callbacks bind the window itself and not this layout, which is a temporary and gone
        // by the time a cell is filled.
        w_.list_ = &ui::AddList(
            well, Box::Fill(4), layout, [&w = w_](GameObject& cell) { MaterialPlate::Build(cell, nullptr, &w); },
            [&w = w_](GameObject& cell, int index) {
                MaterialPlate& plate = *cell.Get<MaterialPlate>();
                // The slot and mode are written at each fill, because a cell outlives a change of
                // either in OpenWindow.
                plate.equipPos = w.tmpParkEquipPos;
                plate.windowType = w.type;
                plate.InstancePlate(index, index, w.unitID, true);
            });
        w_.emptyText_ = &ui::AddText(well, Box::CenterBand(0, 200, 60), Label("items.noAccessories"),
                                     theme::kBody.Colored(theme::kMist));

        GameObject& row = body_.AddChild(Box::BottomBand(6, kButtonsHeight - 8, 12));
        theme::Button& sort = theme::AddButton(
            row, Box::Column(0, 2, 14), {}, "OrbWindow.SortButton", [&w = w_] { w.SortButton(); }, theme::Tone::Slate);
        w_.sortText = &sort.Label();
        // Stands until GetListData puts the saved order's label here, and stays if that order is
        // out of range.
        w_.sortText->SetText(Label("items.orbSort0"));
        sort.SetIcon("Ui/Sort");
        if (framed) {
            w_.parkChangeButton = &theme::AddButton(row, Box::Column(1, 2, 14), {}, "OrbWindow.WindowModeChangeButton",
                                                    [&w = w_] { w.WindowModeChangeButton(); });
        } else {
            theme::AddButton(
                row, Box::Column(1, 2, 14), Ui(UiText::DismantleAll), "OrbWindow.CallAllSellWindow",
                [&w = w_] { w.CallAllSellWindow(); }, theme::Tone::Red);
        }
    }

private:
    OrbWindow& w_;
    GameObject& body_;
};

void OrbWindow::PlaceList() {
    // The bare panel has no row and a dismantling window has it switched off; both give a top of
    // 0, while equipping gives 340.
    const bool equipped = equippedRow_ && equippedRow_->IsActive();
    listWell_->SetBox(OrbWindowLayout::ListBox(equipped ? OrbWindowLayout::kEquippedHeight : 0));
}

OrbWindow& OrbWindow::Build(GameObject& parent, bool framed) {
    if (!framed) {
        GameObject& panel = parent.AddChild(Box::Fill(), "OrbWindow");
        auto& window = panel.Add<OrbWindow>();
        OrbWindowLayout(window, panel).AddAll(false);
        return window;
    }
    const auto [window, frame] = theme::AddWindowOf<OrbWindow>(
        parent, {Ui(UiText::AccessoryList), {}, "OrbWindow.CloseOrbWindow"}, [](OrbWindow& w) { w.CloseOrbWindow(); });
    OrbWindowLayout(window, frame.body).AddAll(true);
    return window;
}

/*
 * Builds the window that lists the run's finds, then opens and closes it. FindsWindowLayout
 * assembles it hidden; OpenWindow sizes the list from GetState::getMaterialDataList, and the cells
 * look up that same bag by index. CloseWindow hides the window and then hands control to the
 * callback given to Build, if there is one.
 */
#include "battle/finds/FindsWindow.h"

#include <memory>

#include "home/sound/SoundController.h"
#include "platform/ui/RecyclingList.h"
#include "state/GetState.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/items/MaterialPlate.h"

class FindsWindowLayout {
public:
    static FindsWindow& Build(GameObject& canvas, std::function<void()> closed) {
        // The close button's callback is made before the window's component exists, so it holds a
        // shared handle that is filled in right after Add.
        auto self = std::make_shared<Handle<FindsWindow>>();
        const theme::Window window = theme::AddWindow(
            canvas, {LocaraizeText::Ui(UiText::AcquiredItems), {1080, 1500}, "FindsWindow.CloseWindow", [self] {
                         (*self)->CloseWindow();
                     }});
        auto& finds = window.root.Add<FindsWindow>();
        *self = finds;
        finds.closed_ = std::move(closed);
        GameObject& well = ui::AddPanel(window.body, Box::Fill(8, 0, 8, 0), theme::kWell).Object();
        const ui::ListLayout layout{.columns = 1, .rowHeight = MaterialPlate::kHeight, .gap = 12};
        finds.list_ = &ui::AddList(
            well, Box::Fill(4), layout, [](GameObject& cell) { MaterialPlate::Build(cell, nullptr, nullptr); },
            [](GameObject& cell, int index) {
                // The index is looked up in the live bag, so the count set by OpenWindow must not
                // exceed the bag's size.
                cell.Get<MaterialPlate>()->InstanceFindPlate(GetState::getMaterialDataList.at(index));
            });
        finds.empty_ = &ui::AddText(well, Box::Fill(60), LocaraizeText::Label("result.noFinds"),
                                    theme::kBody.Colored(theme::kMist));
        window.root.SetActive(false);
        return finds;
    }
};

FindsWindow& FindsWindow::Build(GameObject& canvas, std::function<void()> closed) {
    return FindsWindowLayout::Build(canvas, std::move(closed));
}

void FindsWindow::OpenWindow() {
    const int count = static_cast<int>(GetState::getMaterialDataList.size());
    list_->SetCount(count);
    list_->SetPosition(0);
    empty_->Object().SetActive(count == 0);
    SetActive(true);
}

void FindsWindow::CloseWindow() {
    Hub().soundController->SoundPlay(Sfx::Close);
    SetActive(false);
    if (closed_) closed_();
}

#include "battle/finds/FindsWindow.h"

#include <algorithm>
#include <memory>

#include "home/sound/SoundController.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"
#include "state/records/Inventory.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

namespace {

constexpr int kColumns = 4;
constexpr float kCellHeight = 330;
constexpr float kCellWidth = 230;
constexpr float kTileSize = 200;
// The stones of the bag are the two of dismantling, the higher tiers shown as the rarer.
constexpr int kFirstStoneMaterial = 4;

int StoneTier(const MaterialDataList& stone) {
    return std::clamp(stone.ID, 0, 1);
}

std::string NameOf(const MaterialDataList& find) {
    if (find.IsStone()) return LocaraizeText::SozaiName(kFirstStoneMaterial + StoneTier(find));
    return find.IsOrb() ? LocaraizeText::OrbName(find.ID) : LocaraizeText::ItemName(find.ID);
}

}  // namespace

// Four finds to a row, each a framed picture over its name; one dismantled on pick-up is marked so.
class FindsWindowLayout {
public:
    static FindsWindow& Build(GameObject& canvas, std::function<void()> closed) {
        auto self = std::make_shared<Handle<FindsWindow>>();
        const theme::Window window = theme::AddWindow(
            canvas, {LocaraizeText::Ui(UiText::AcquiredItems), {1080, 1500}, "FindsWindow.CloseWindow", [self] {
                         (*self)->CloseWindow();
                     }});
        auto& finds = window.root.Add<FindsWindow>();
        *self = finds;
        finds.closed_ = std::move(closed);
        finds.list_ = &ui::AddScrollView(window.body, Box::Fill(20));
        finds.empty_ = &ui::AddText(window.body, Box::Fill(60), LocaraizeText::Label("result.noFinds"),
                                    theme::kBody.Colored(theme::kMist));
        window.root.SetActive(false);
        return finds;
    }

    static void AddCell(GameObject& content, int index, const MaterialDataList& find, bool dismantled) {
        const int row = index / kColumns;
        const int column = index % kColumns;
        // Each column takes an equal share of the list's width, so the row stays centred and whole.
        const float share = (static_cast<float>(column) + 0.5f) / kColumns;
        GameObject& cell = content.AddChild(Box::At(
            {share, 1}, 0, -kCellHeight / 2 - kCellHeight * static_cast<float>(row), kCellWidth, kCellHeight - 10));
        theme::Tile& tile = theme::AddTile(cell, Box::Top(0, -kTileSize / 2 - 6, kTileSize, kTileSize));
        if (find.IsStone()) {
            tile.ShowPicture(theme::normalItemsAtlas(theme::Goods::EnhancementStone + StoneTier(find)),
                             StoneTier(find));
        } else if (find.IsOrb()) {
            tile.ShowOrb(find.ID, find.rearty);
        } else {
            tile.ShowItem(find.ID, find.rearty);
        }
        if (dismantled) {
            tile.Object().alpha = 0.55f;
            theme::AddTag(cell, Box::Top(0, -kTileSize + 10, 210, 50), LocaraizeText::Ui(UiText::Dismantled),
                          theme::kSlate);
        }
        ui::AddText(cell, Box::BottomBand(0, 110, 4), NameOf(find), theme::kCaption.Sized(32).Colored(theme::kCream));
    }
};

FindsWindow& FindsWindow::Build(GameObject& canvas, std::function<void()> closed) {
    return FindsWindowLayout::Build(canvas, std::move(closed));
}

void FindsWindow::OpenWindow() {
    GameObject& content = list_->Content();
    content.DestroyChildren();
    const auto& bag = GetState::getMaterialDataList;
    const int autoSell = Saved::AutoItemSellRarity();
    for (int i = 0; i < std::ssize(bag); ++i) {
        const MaterialDataList& find = bag[i];
        const bool dismantled = !find.IsStone() && !find.IsOrb() && find.rearty <= autoSell;
        FindsWindowLayout::AddCell(content, i, find, dismantled);
    }
    const int rows = (static_cast<int>(bag.size()) + kColumns - 1) / kColumns;
    list_->SetContentHeight(kCellHeight * static_cast<float>(rows));
    list_->SetPosition(0);
    empty_->Object().SetActive(bag.empty());
    SetActive(true);
}

void FindsWindow::CloseWindow() {
    Hub().soundController->SoundPlay(Sfx::Close);
    SetActive(false);
    if (closed_) closed_();
}

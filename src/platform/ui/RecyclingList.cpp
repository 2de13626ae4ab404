/*
 * Shows a long list with a small pool of cells. A new count marks the cells unused and sets the
 * content height; a move works out which entries are in view, gives them unused cells and hides
 * the rest. The pool grows only when no unused cell is left, so it matches the most entries yet in
 * view at once.
 */
#include "platform/ui/RecyclingList.h"

#include <algorithm>

namespace ui {
namespace {
constexpr int kUnused = -1;
}

RecyclingList::RecyclingList(const ListLayout& layout, Build build, Fill fill)
    : layout_(layout), build_(std::move(build)), fill_(std::move(fill)) {}

void RecyclingList::SetCount(int count) {
    count_ = std::max(count, 0);
    for (Cell& cell : cells_) cell.index = kUnused;
    // Rounds up, so 7 entries in 3 columns take 3 rows.
    const int rows = (count_ + layout_.columns - 1) / layout_.columns;
    SetContentHeight(rows * RowStep() + layout_.gap);
}

void RecyclingList::JumpTo(int index) {
    // The whole-number division comes first and drops the column: entry 7 of 3 columns is in row
    // 2.
    SetPosition(index / layout_.columns * RowStep());
}

GameObject* RecyclingList::CellAt(int index) const {
    const auto found = std::ranges::find(cells_, index, &Cell::index);
    // Spare cells carry kUnused as their index, so looking it up would otherwise return one of
    // them.
    return index == kUnused || found == cells_.end() ? nullptr : found->object;
}

Box RecyclingList::BoxOf(int index) const {
    const float column = index % layout_.columns;
    const float share = 1.f / layout_.columns;
    const float gap = layout_.gap;
    // The shift and the narrowing make outer and inner gaps equal: 2 columns in 400 units with a
    // gap of 16 span 16 to 192 and 208 to 384.
    return {
        {column * share, 1},
        {(column + 1) * share, 1},
        {gap * (0.5f - (column + 0.5f) * share), -(index / layout_.columns * RowStep() + gap + layout_.rowHeight / 2)},
        {-gap * (1 + share), layout_.rowHeight}};
}

void RecyclingList::Moved() {
    const auto rowAt = [this](float y) { return std::max(static_cast<int>(std::floor(y / RowStep())), 0); };
    const int first = rowAt(Position()) * layout_.columns;
    // Includes rows that show in part: with a step of 216, position 500 and height 800, rows 2 to
    // 6 are in view.
    const int end = std::min((rowAt(Position() + Object().ActualSize().y) + 1) * layout_.columns, count_);

    // Cells out of view are released first, so the loop below can reuse them before it builds new
    // ones.
    for (Cell& cell : cells_) {
        if (cell.index < first || cell.index >= end) cell.index = kUnused;
    }
    bool changed = false;
    for (int index = first; index < end; ++index) {
        if (CellAt(index)) continue;
        changed = true;
        auto spare = std::ranges::find(cells_, kUnused, &Cell::index);
        if (spare == cells_.end()) {
            GameObject& object = Content().AddChild(BoxOf(index), "Cell");
            Instantiate([&] { build_(object); });
            spare = cells_.insert(cells_.end(), {&object, kUnused});
        }
        spare->index = index;
        spare->object->SetBox(BoxOf(index));
        spare->object->SetActive(true);
        fill_(*spare->object, index);
    }
    // Hiding waits until the entries have their cells, so a reused cell is not switched off and on
    // again.
    for (const Cell& cell : cells_) {
        if (cell.index == kUnused) cell.object->SetActive(false);
    }
    // The tree follows the order of the entries, and with it the order of drawing and of the controls.
    for (int index = first; changed && index < end; ++index) CellAt(index)->MoveToFront();
}

RecyclingList& AddList(GameObject& parent, const Box& box, const ListLayout& layout, RecyclingList::Build build,
                       RecyclingList::Fill fill) {
    auto& list = parent.AddChild(box, "List").Add<RecyclingList>(layout, std::move(build), std::move(fill));
    list.Furnish();
    return list;
}

}  // namespace ui

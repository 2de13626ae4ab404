#pragma once

#include "platform/ui/ScrollView.h"

namespace ui {

struct ListLayout {
    int columns = 1;
    float rowHeight = 200;
    // Between cells, and around them.
    float gap = 16;
};

// A scrolling list or grid of any length that keeps only the cells in view, and reuses those that leave it.
class RecyclingList : public ScrollView {
public:
    // `build` furnishes a new, empty cell object once; `fill` makes a cell show the entry at an index, and must set
    // everything, since the cell showed another entry before.
    using Build = std::function<void(GameObject& cell)>;
    using Fill = std::function<void(GameObject& cell, int index)>;

    RecyclingList(const ListLayout& layout, Build build, Fill fill);

    // Both fill every cell in view anew, at once, and keep the scroll position where they can.
    void SetCount(int count);
    void Refresh() { SetCount(count_); }
    int Count() const { return count_; }

    // Puts the entry's row at the top, or as near to it as the list's end allows.
    void JumpTo(int index);
    // The cell that shows the entry, if it is in view.
    GameObject* CellAt(int index) const;
    // Where the entry's cell lies within Content(), whether or not it is in view.
    Box BoxOf(int index) const;

private:
    friend RecyclingList& AddList(GameObject&, const Box&, const ListLayout&, Build, Fill);

    struct Cell {
        GameObject* object;
        int index;
    };

    void Moved() override;
    float RowStep() const { return layout_.rowHeight + layout_.gap; }

    ListLayout layout_;
    Build build_;
    Fill fill_;
    std::vector<Cell> cells_;
    int count_ = 0;
};

RecyclingList& AddList(GameObject& parent, const Box& box, const ListLayout& layout, RecyclingList::Build build,
                       RecyclingList::Fill fill);

}  // namespace ui

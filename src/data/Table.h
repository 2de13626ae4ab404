#pragma once

#include <span>

// What an id cell holds when it names nothing.
inline constexpr int kNone = -1;

// Ends the program with a message that names the table and the index. A bad index is a programming error: ids that
// come from the save are tested with Has() first.
[[noreturn]] void AbortOnBadIndex(const char* table, int index, int count);

// A named, read-only view of constant data, indexed by id.
template <typename T>
class List {
public:
    constexpr List(const char* name, std::span<const T> rows) : name_(name), rows_(rows) {}

    constexpr int Rows() const { return static_cast<int>(rows_.size()); }
    constexpr bool Has(int id) const { return id >= 0 && id < Rows(); }

    constexpr const T& operator[](int id) const {
        if (!Has(id)) AbortOnBadIndex(name_, id, Rows());
        return rows_[static_cast<unsigned>(id)];
    }

    constexpr auto begin() const { return rows_.begin(); }
    constexpr auto end() const { return rows_.end(); }

private:
    const char* name_;
    std::span<const T> rows_;
};

// One row of a table. Col is the enum class that names its columns and ends in Count, or int where the whole row is one
// series (a weight for each object, a reward for each milestone).
template <typename T, typename Col, int Width = static_cast<int>(Col::Count)>
struct Row {
    static constexpr int Columns() { return Width; }

    constexpr T operator[](Col column) const { return At(column, 0); }

    // The cell `offset` columns to the right of `first`, for named columns that repeat: At(ArenaCol::Boss, round).
    constexpr T At(Col first, int offset) const {
        const int column = static_cast<int>(first) + offset;
        if (column < 0 || column >= Width) AbortOnBadIndex("the columns of a table row", column, Width);
        return cells[column];
    }

    constexpr const T* begin() const { return cells; }
    constexpr const T* end() const { return cells + Width; }

    T cells[Width];
};

// A master table, read as UnitDatas[id][UnitCol::Rarity].
template <typename T, typename Col, int Width = static_cast<int>(Col::Count)>
using Table = List<Row<T, Col, Width>>;

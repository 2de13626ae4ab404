#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/text/TextSheet.h"

// A numbered set of texts, read as `table[row][language]`. Its file is loaded at the first read.
// In the file an id is a row number, or a run of rows that share one text ("3-5").
class TextTable {
public:
    class Row {
    public:
        // Ids and languages may come from a save, so one that does not exist gives "" and a warning.
        const std::string& operator[](int language) const { return table_.Cell(row_, language); }

    private:
        friend class TextTable;
        Row(const TextTable& table, int row) : table_(table), row_(row) {}

        const TextTable& table_;
        int row_;
    };

    constexpr explicit TextTable(const char* path) : path_(path) {}

    Row operator[](int row) const { return {*this, row}; }
    bool Has(int row) const { return Loaded().contains(row); }

    // One more than the highest id; ids below it may be unused.
    int Rows() const;

private:
    using Texts = std::map<int, TextSheet::Translations>;

    const Texts& Loaded() const;
    const std::string& Cell(int row, int language) const;

    const char* path_;
    mutable std::optional<Texts> texts_;
};

#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "state/fieldsave/CoinData.h"

// The records of the field's objects by their ids, in the order in which they were added.
class CoinFieldSave {
public:
    // Changes nothing and returns false when the id is listed already.
    bool Add(const CoinData& record) {
        if (!places_.emplace(record.id, records_.size()).second) return false;
        records_.push_back(record);
        return true;
    }
    // Changes nothing when the id is not listed.
    void Update(const CoinData& record) {
        if (Has(record.id)) records_[places_[record.id]] = record;
    }
    bool Has(const std::string& id) const { return places_.contains(id); }
    const std::vector<CoinData>& Records() const { return records_; }

private:
    std::vector<CoinData> records_;
    std::unordered_map<std::string, size_t> places_;
};

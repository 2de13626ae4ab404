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
    // True when it was listed.
    bool Remove(const std::string& id) {
        const auto place = places_.find(id);
        if (place == places_.end()) return false;
        const size_t removed = place->second;
        records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(removed));
        places_.erase(place);
        for (auto& [key, index] : places_) index -= index > removed ? 1 : 0;
        return true;
    }
    bool Has(const std::string& id) const { return places_.contains(id); }
    const std::vector<CoinData>& Records() const { return records_; }

private:
    std::vector<CoinData> records_;
    std::unordered_map<std::string, size_t> places_;
};

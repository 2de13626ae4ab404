#pragma once

#include <optional>
#include <string>

#include "platform/store/Prefs.h"
#include "state/Saved.h"

// The ItemRecord or OrbRecord under a key. A damaged one is reported and counts as absent.
template <class Record>
std::optional<Record> ReadStoredRecord(const std::string& key) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    const std::optional<Record> record = Record::Parse(Prefs::GetString(key));
    if (!record) Saved::ReportDamaged(key);
    return record;
}

#pragma once

#include <optional>
#include <string>

#include "state/fieldsave/CoinFieldSave.h"

// The stored form of the pusher field: the map of its records as a binary object stream ([MS-NRBF]: a generic
// dictionary of text keys to CoinData classes), in Base64 text.
namespace PrefsSerialize {

std::string Save(const CoinFieldSave& field);

// Reads back that one shape only, with every length bounded. Nothing for anything else. A record that names no known
// object, or holds a number that is not finite, is left out.
std::optional<CoinFieldSave> Load(const std::string& text);

}  // namespace PrefsSerialize

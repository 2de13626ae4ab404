#pragma once

#include <nlohmann/json.hpp>

// The answer to the command `state`.
nlohmann::json ReportState();

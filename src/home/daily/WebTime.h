#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/device/Clock.h"
#include "platform/scene/Routine.h"

// The date as the web tells it, for the daily reset: the player's own clock may be set to any day. Two sources are
// asked in turn; when neither answers in time, the device's clock is taken after all.
namespace WebTime {

struct Sources {
    std::string connectivityCheck;  // asked for its "Date" header
    std::string worldTime;          // and this also for the "datetime" of its JSON
    float timeoutSeconds = 5;
};

// The addresses of assets/settings/links.ini.
Sources Configured();

// The instant in a world-time answer, or none.
std::optional<Clock::Time> FromWorldTimeBody(const std::string& body);

// Calls `done` exactly once, with the time in UTC. Start it with Behaviour::StartRoutine; it dies with its object.
Routine Ask(Sources sources, std::function<void(Clock::Time)> done);

}  // namespace WebTime

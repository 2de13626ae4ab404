#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The wall clock and the Gregorian calendar. Game time is the scene's business, not this one's.
namespace Clock {

// Seconds since 1970-01-01 00:00:00.
using Time = std::int64_t;

inline constexpr Time kMinute = 60;
inline constexpr Time kHour = 60 * kMinute;
inline constexpr Time kDay = 24 * kHour;

struct Civil {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const Civil&) const = default;
};

// The present in UTC, and as the device's own clock shows it (UTC plus the offset).
Time UtcNow();
Time LocalNow();
// How far the device's time zone is ahead of UTC at that instant.
int UtcOffsetMinutes(Time utc);

// The calendar knows no time zones: local in, local out.
Civil ToCivil(Time time);
Time FromCivil(const Civil& civil);
Time StartOfDay(Time time);

// "yyyy-MM-dd HH:mm:ss" and "yyyy-MM-dd". Parse takes exactly what Format writes, and only dates that exist.
std::string Format(Time time);
std::string FormatDate(Time time);
std::optional<Time> Parse(std::string_view text);
// "2026-01-15T12:00:00", with an optional fraction (dropped) and "Z" or "+09:00"; the answer is in UTC.
std::optional<Time> ParseIso8601(std::string_view text);

// A virtual clock stands still until it is advanced, so that a run can be replayed.
void SetVirtual(Time utc, int offsetMinutes);
void Advance(double seconds);
void UseSystemClock();

}  // namespace Clock

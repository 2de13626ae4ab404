/*
 * Tells the time from the system clock or a virtual one, and converts between seconds since 1970,
 * calendar fields and text. While virtualClock holds a value, UtcNow and UtcOffsetMinutes read it
 * in place of the system, and LocalNow follows because it is built on both. The conversions use
 * gmtime_r and timegm, which apply no time zone. Parsing checks the shape of the text before it
 * reads digits at fixed positions.
 */
#include "platform/device/Clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

namespace Clock {
namespace {

// In a shape, 0 stands for any digit.
constexpr std::string_view kDateTimeShape = "0000-00-00 00:00:00";
constexpr std::string_view kOffsetShape = "00:00";
constexpr std::size_t kDateLength = kDateTimeShape.find(' ');
constexpr int kTmBaseYear = 1900;

struct VirtualClock {
    Time start = 0;
    // Keeps the fraction, so that four advances of 0.25 make a full second; UtcNow rounds down
    // only when asked.
    double elapsed = 0;
    int offsetMinutes = 0;
};
std::optional<VirtualClock> virtualClock;

// Lengths must match too, so text with anything missing or left over fails.
bool HasShape(std::string_view text, std::string_view shape) {
    return std::ranges::equal(text, shape, [](char c, char s) { return s == '0' ? c >= '0' && c <= '9' : c == s; });
}

// The shape must have been checked first: the pointers are formed without looking at the length of
// the text.
int NumberAt(std::string_view text, std::size_t start, std::size_t digits) {
    int number = 0;
    std::from_chars(text.data() + start, text.data() + start + digits, number);
    return number;
}

std::optional<Time> ParseZone(std::string_view zone) {
    if (zone.empty() || zone == "Z") return 0;
    if ((zone[0] != '+' && zone[0] != '-') || !HasShape(zone.substr(1), kOffsetShape)) return std::nullopt;
    // "+09:30" gives 9 * 3600 + 30 * 60 = 34200 seconds; the sign is applied at the end.
    const Time offset = NumberAt(zone, 1, 2) * kHour + NumberAt(zone, 4, 2) * kMinute;
    if (offset >= kDay) return std::nullopt;
    return zone[0] == '-' ? -offset : offset;
}

}  // namespace

Time UtcNow() {
    if (!virtualClock) return std::time(nullptr);
    return virtualClock->start + static_cast<Time>(std::floor(virtualClock->elapsed));
}

Time LocalNow() {
    const Time utc = UtcNow();
    return utc + UtcOffsetMinutes(utc) * kMinute;
}

int UtcOffsetMinutes(Time utc) {
    if (virtualClock) return virtualClock->offsetMinutes;
    const std::time_t instant = utc;
    std::tm local{};
    tzset();  // The player may have travelled since the game started.
    localtime_r(&instant, &local);
    return static_cast<int>(local.tm_gmtoff / kMinute);
}

Civil ToCivil(Time time) {
    const std::time_t instant = time;
    std::tm parts{};
    gmtime_r(&instant, &parts);
    return {parts.tm_year + kTmBaseYear, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

Time FromCivil(const Civil& civil) {
    std::tm parts{};
    parts.tm_year = civil.year - kTmBaseYear;
    parts.tm_mon = civil.month - 1;
    parts.tm_mday = civil.day;
    parts.tm_hour = civil.hour;
    parts.tm_min = civil.minute;
    parts.tm_sec = civil.second;
    return timegm(&parts);
}

Time StartOfDay(Time time) {
    // % keeps the sign of the time, so one second before 1970 gives -1; adding a day and taking %
    // again makes that 86399, and the day starts at -86400.
    return time - (time % kDay + kDay) % kDay;
}

std::string Format(Time time) {
    const Civil civil = ToCivil(time);
    return fmt::format("{} {:02}:{:02}:{:02}", FormatDate(time), civil.hour, civil.minute, civil.second);
}

std::string FormatDate(Time time) {
    const Civil civil = ToCivil(time);
    return fmt::format("{:04}-{:02}-{:02}", civil.year, civil.month, civil.day);
}

std::optional<Time> Parse(std::string_view text) {
    if (!HasShape(text, kDateTimeShape)) return std::nullopt;
    const Civil civil{NumberAt(text, 0, 4),  NumberAt(text, 5, 2),  NumberAt(text, 8, 2),
                      NumberAt(text, 11, 2), NumberAt(text, 14, 2), NumberAt(text, 17, 2)};
    const Time time = FromCivil(civil);
    // 30 February comes back as a day in March.
    if (ToCivil(time) != civil) return std::nullopt;
    return time;
}

std::optional<Time> ParseIso8601(std::string_view text) {
    if (text.size() < kDateTimeShape.size() || text[kDateLength] != 'T') return std::nullopt;
    std::string dateTime(text.substr(0, kDateTimeShape.size()));
    // Parse wants a space where ISO 8601 has its T.
    dateTime[kDateLength] = ' ';
    std::string_view rest = text.substr(kDateTimeShape.size());
    // If the digits run to the end of the text the search finds nothing, and min turns that into
    // the whole rest.
    if (rest.starts_with('.')) rest.remove_prefix(std::min(rest.find_first_not_of("0123456789", 1), rest.size()));

    const auto time = Parse(dateTime);
    const auto zone = ParseZone(rest);
    if (!time || !zone) return std::nullopt;
    // The text shows local time, so its offset comes off: 12:00 at +09:00 is 03:00 UTC.
    return *time - *zone;
}

void SetVirtual(Time utc, int offsetMinutes) {
    virtualClock = VirtualClock{utc, 0, offsetMinutes};
}

void Advance(double seconds) {
    // Does nothing while the system clock is in use.
    if (virtualClock) virtualClock->elapsed += seconds;
}

void UseSystemClock() {
    virtualClock.reset();
}

}  // namespace Clock

/*
 * Checks how times are written, read and shifted between zones, then how the device names its
 * language and which links it lets through. Clock and Device are used through static calls, so
 * what a test sets would outlast it. The time zone and the virtual clock are therefore put back
 * before their tests end.
 */
#include "platform/device/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/device/Clock.h"

namespace {

constexpr Clock::Time kNoon = 1768478400;  // 2026-01-15 12:00:00

TEST(Clock, ParsesOnlyWhatItFormats) {
    EXPECT_EQ(Clock::Format(kNoon + 62), "2026-01-15 12:01:02");
    EXPECT_EQ(Clock::Parse("2026-01-15 12:01:02"), kNoon + 62);
    EXPECT_TRUE(Clock::Parse("2024-02-29 23:59:59"));
    for (const char* text : {"", "2026-02-29 00:00:00", "2026-01-15 24:00:00", "2026-1-15 12:00:00",
                             "2026-01-15 12:00:00 ", "2026/01/15 12:00:00", "2026-01-15 12:00:-1"}) {
        EXPECT_EQ(Clock::Parse(text), std::nullopt) << text;
    }
    // One second before 1970 belongs to the last day of 1969, so days must round down; cutting
    // towards zero would give 1970-01-01.
    EXPECT_EQ(Clock::Format(Clock::StartOfDay(-1)), "1969-12-31 00:00:00");
}

TEST(Clock, ReadsIsoTimesAsUtc) {
    // The offset is subtracted to reach UTC: 21:00 less +09:00 and 08:30 less -03:30 both give
    // 12:00. A fraction of a second is dropped.
    for (const char* text : {"2026-01-15T12:00:00", "2026-01-15T12:00:00Z", "2026-01-15T21:00:00.123456+09:00",
                             "2026-01-15T08:30:00-03:30"}) {
        EXPECT_EQ(Clock::ParseIso8601(text), kNoon) << text;
    }
    for (const char* text : {"2026-01-15", "2026-01-15T12:00:00+9", "2026-01-15T12:00:00Zulu"}) {
        EXPECT_EQ(Clock::ParseIso8601(text), std::nullopt) << text;
    }
}

TEST(Clock, TheOffsetFollowsSummerTime) {
    // POSIX counts offsets westwards, so CET-1 lies one hour ahead of UTC. The second date, 180
    // days on, is 14 July.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    EXPECT_EQ(Clock::UtcOffsetMinutes(kNoon), 60);
    EXPECT_EQ(Clock::UtcOffsetMinutes(kNoon + 180 * Clock::kDay), 120);
    unsetenv("TZ");
}

TEST(Clock, AVirtualClockAddsUpFrames) {
    Clock::SetVirtual(kNoon, 540);
    // 150 frames of 1/60 s make 2.5 s, which reads as 2 whole seconds.
    for (int frame = 0; frame < 150; ++frame) Clock::Advance(1.0 / 60);
    EXPECT_EQ(Clock::UtcNow(), kNoon + 2);
    EXPECT_EQ(Clock::Format(Clock::LocalNow()), "2026-01-15 21:00:02");
    Clock::UseSystemClock();
}

TEST(Device, TheLanguageComesFromTheLocale) {
    const std::pair<const char*, const char*> cases[] = {{"ja_JP.UTF-8", "ja"}, {"zh-Hant", "zh"}, {"KO", "ko"},
                                                         {"in_ID", "id"},       {"C.UTF-8", "en"}, {"POSIX", "en"}};
    for (const auto& [locale, language] : cases) {
        Device::SetLocale(locale);
        EXPECT_EQ(Device::SystemLanguage(), language);
    }
    Device::SetLocale("");
}

TEST(Device, OnlyWebLinksOpen) {
    Device::SetHeadless(true);
    for (const char* url : {"file:///etc/passwd", "--help", "https://a.example/ x", "https://a.example/?q=1"}) {
        Device::OpenUrl(url);
    }
    // Taking the links also empties the list, so a second call finds nothing.
    EXPECT_EQ(Device::TakeOpenedLinks(), std::vector<std::string>{"https://a.example/?q=1"});
    EXPECT_TRUE(Device::TakeOpenedLinks().empty());
}

}  // namespace

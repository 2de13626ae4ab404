#pragma once

#include <string>
#include <string_view>

#include "platform/device/Clock.h"

// Once a calendar day the player is given a login bonus and the challenge dungeons change. A save that began in
// Japan's time zone turns its days at midnight there; every other save at midnight UTC, wherever it travels later.
namespace DailyReset {

inline constexpr int kJapanOffsetMinutes = 540;

struct Day {
    std::string_view key;  // where the day of the last bonus is kept
    std::string text;      // "yyyy-MM-dd"
    bool japan = false;
};

// The day that the instant falls on. The first call of a save settles its time zone for good.
Day Today(Clock::Time serverUtc);
bool AlreadyGranted(const Day& day);

// The challenge dungeons of a new day, if they are open: those missed yesterday make today's easier.
void RotateChallenges();
// Of today's three challenge dungeons, those still to clear.
int ChallengesLeft();

}  // namespace DailyReset

/*
 * Names the current reward day from the server's time and resets the daily challenges. Today gives
 * a key and a date, and AlreadyGranted compares them with the store; writing the date is left to
 * the caller.
 */
#include "home/daily/DailyReset.h"

#include <limits>

#include "data/ids/Upgrade.h"
#include "home/dungeon/ChallengeRules.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"

namespace DailyReset {
namespace {

constexpr int kUnsettled = std::numeric_limits<int>::max();
constexpr int kLevelsPerMissedSlot = 2;

}  // namespace

Day Today(Clock::Time serverUtc) {
    // The offset is settled once and then kept, so a later change of time zone does not move the
    // player to the other key. The default is no real offset, so a stored 0 is not taken for a
    // missing one.
    if (Prefs::GetInt(Key::SavedTzOffsetMin, kUnsettled) == kUnsettled)
        Prefs::SetInt(Key::SavedTzOffsetMin, Clock::UtcOffsetMinutes(serverUtc));
    if (Prefs::GetInt(Key::SavedTzOffsetMin) != kJapanOffsetMinutes)
        return {Key::LastRewardDateUTC, Clock::FormatDate(serverUtc), false};

    // The day in Japan begins on the evening before, in UTC, and is stored under that UTC date.
    constexpr Clock::Time kShift = kJapanOffsetMinutes * Clock::kMinute;
    // Monday 16:00 UTC is Tuesday 01:00 in Japan; that day began on Monday at 15:00 UTC, so
    // Monday's date is used. At Monday 14:00 UTC it is still Sunday's.
    return {Key::LastRewardDateJPN, Clock::FormatDate(Clock::StartOfDay(serverUtc + kShift) - kShift), true};
}

bool AlreadyGranted(const Day& day) {
    return Prefs::GetString(day.key) == day.text;
}

// Meant for one run per day: a second run would count the slots it has just reset as missed.
void RotateChallenges() {
    if (!Saved::HasUpgrade(Upgrade::ChallengeUnlock)) return;
    Log::Info("日付変化を検出！処理を実行する");
    int missed = 0;
    for (int slot = 0; slot < ChallengeRules::kSlots; ++slot) {
        const std::string key = Key::CharengeDungeonClearFlg(slot);
        if (!Prefs::HasKey(key)) continue;
        missed += !Saved::Flag(key);
        Prefs::SetInt(key, 0);
    }
    // Each missed slot lowers the level by 2: floor 30 with 2 slots missed gives 26.
    Prefs::SetInt(Key::CharengeDungeonLevel, Saved::LastClearArea() - kLevelsPerMissedSlot * missed);
    Prefs::SetInt(Key::TmpCharengeDungeonID, Saved::Count(Key::CharengeClearCount));
}

int ChallengesLeft() {
    int left = 0;
    for (int slot = 0; slot < ChallengeRules::kSlots; ++slot) left += !Saved::Flag(Key::CharengeDungeonClearFlg(slot));
    return left;
}

}  // namespace DailyReset

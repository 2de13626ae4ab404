/*
 * Follows the daily reset from its source of time to its reward. WebTime asks the web and falls
 * back to the device's clock, DailyReset turns that instant into a day and rotates the challenges,
 * and the login bonus is paid when the day differs from the stored one. The network is a loopback
 * server that answers in real time while the game's clock is virtual, so the waiting loops run
 * frames and sleep between them. Clock, preferences, links and the offline switch are shared by
 * the process, which is why tests set them first and put several back.
 */
#include "home/daily/DailyReset.h"

#include <gtest/gtest.h>

#include "data/ids/MissionId.h"
#include "data/ids/Upgrade.h"
#include "home/HomeControoler.h"
#include "home/WindowLocks.h"
#include "home/daily/WebTime.h"
#include "platform/web/Web.h"
#include "state/Links.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/Saves.h"
#include "support/SceneTest.h"

namespace {

// The device's clock and the web's lie on different days, so an answer shows by its value which
// source gave it.
const Clock::Time kDeviceTime = *Clock::Parse("2026-01-15 12:00:00");
const std::string kWebDate = "Fri, 16 Jan 2026 08:30:00 GMT";
const Clock::Time kWebTime = *Clock::Parse("2026-01-16 08:30:00");

class WebTimeTest : public SceneTest {
protected:
    struct Host : Behaviour {};

    // What the routine reports, or none when it has not after many frames.
    static std::optional<Clock::Time> Ask(const WebTime::Sources& sources, int* calls) {
        Clock::SetVirtual(kDeviceTime, 0);
        std::optional<Clock::Time> answer;
        GameObject::Create("Host").Add<Host>().StartRoutine(WebTime::Ask(sources, [&](Clock::Time utc) {
            answer = utc;
            ++*calls;
        }));
        for (int frame = 0; frame < 5000 && !answer; ++frame) {
            Frames();
            // Frames pass far faster than a socket answers. Without the pause the 5000 frames
            // could be over before the reply arrives.
            usleep(500);
        }
        // Ten more frames give a wrong second report the time to come in and raise the count to 2.
        Frames(10);
        return answer;
    }
};

TEST_F(WebTimeTest, TheDateHeaderComesFirstThenTheWorldTimeThenTheDevicesClock) {
    const std::string json = R"({"abbreviation":"UTC","datetime":"2026-01-16T08:30:00.123456+00:00","dst":false})";
    const struct {
        const char* what;
        std::map<std::string, std::string> answers;
        Clock::Time expected;
    } cases[] = {
        {"a Date header",
         {{"HEAD /generate_204", LoopbackServer::Answer(204, "Date: " + kWebDate + "\r\n")}},
         kWebTime},
        {"the JSON fallback",
         {{"HEAD /generate_204", LoopbackServer::Answer(500)}, {"GET /api", LoopbackServer::Answer(200, "", json)}},
         kWebTime},
        {"a garbage answer",
         {{"HEAD /generate_204", LoopbackServer::Answer(204, "Date: yesterday\r\n")},
          {"GET /api", LoopbackServer::Answer(200, "", R"({"datetime":"soon"} <html>)")}},
         kDeviceTime},
        {"a silent server", {}, kDeviceTime},
    };
    for (const auto& [what, answers, expected] : cases) {
        LoopbackServer server(answers);
        int calls = 0;
        EXPECT_EQ(Ask({server.Url("/generate_204"), server.Url("/api"), 0.3f}, &calls), expected) << what;
        // Falling back from one source to the next must still end in a single report.
        EXPECT_EQ(calls, 1) << what;
    }
}

TEST_F(WebTimeTest, WithoutANetworkTheDevicesClockDecidesAtOnce) {
    // The server stands ready with the web's date, so getting the device's time shows that it was
    // not used.
    LoopbackServer server({{"HEAD /generate_204", LoopbackServer::Answer(204, "Date: " + kWebDate + "\r\n")}});
    Web::SetOffline(true);
    Clock::SetVirtual(kDeviceTime, 0);
    std::optional<Clock::Time> answer;
    GameObject::Create("Host").Add<Host>().StartRoutine(
        WebTime::Ask({server.Url("/generate_204"), server.Url("/api")}, [&](Clock::Time utc) { answer = utc; }));
    // Three frames without a pause leave no time for a request to run out, so the answer has to
    // come from the offline branch. An answer still empty would fail the comparison below.
    Frames(3);
    Web::SetOffline(false);
    EXPECT_EQ(answer, kDeviceTime);
}

class DailyResetTest : public testing::Test {
protected:
    void SetUp() override { Prefs::DeleteAll(); }
};

TEST_F(DailyResetTest, ASaveBegunInJapanTurnsItsDayAtMidnightThereAndAnyOtherAtMidnightUtc) {
    Clock::SetVirtual(kDeviceTime, DailyReset::kJapanOffsetMinutes);
    // Japan is nine hours ahead, so this is 23:59:59 on 1 March there. That day began at 15:00 UTC
    // on 28 February, and the text carries the UTC date of its beginning.
    EXPECT_EQ(DailyReset::Today(*Clock::Parse("2025-03-01 14:59:59")).text, "2025-02-28");
    const DailyReset::Day day = DailyReset::Today(*Clock::Parse("2025-03-01 15:00:00"));
    EXPECT_EQ(day.key, Key::LastRewardDateJPN);
    EXPECT_EQ(day.text, "2025-03-01");  // The day of 2 March in Japan begins on 1 March in UTC.

    Prefs::DeleteAll();
    Clock::SetVirtual(kDeviceTime, 60);
    // Called for its effect on the fresh save: the offset of this first call decides which
    // midnight the save keeps, and the later call from Japan must not change it.
    DailyReset::Today(kDeviceTime);
    Clock::SetVirtual(kDeviceTime, DailyReset::kJapanOffsetMinutes);  // The player travels.
    const DailyReset::Day later = DailyReset::Today(*Clock::Parse("2025-03-01 23:59:00"));
    EXPECT_EQ(later.key, Key::LastRewardDateUTC);
    EXPECT_EQ(later.text, "2025-03-01");
    // The virtual clock outlives the test, so the system's clock is put back for whatever runs
    // next.
    Clock::UseSystemClock();
}

TEST_F(DailyResetTest, ANewDayRotatesTheChallengesAndMissedOnesLowerTheirLevel) {
    Prefs::SetInt(Key::LastClearArea, 20);
    Prefs::SetInt(Key::CharengeClearCount, 7);
    // Slot 1 is cleared, slot 2 is stored as missed and slot 0 has no flag at all, so two of the
    // three count as missed.
    Prefs::SetInt(Key::CharengeDungeonClearFlg(1), 1);
    Prefs::SetInt(Key::CharengeDungeonClearFlg(2), 0);
    DailyReset::RotateChallenges();
    EXPECT_FALSE(Prefs::HasKey(Key::CharengeDungeonLevel)) << "locked challenges changed";

    // Until this upgrade is owned a rotation must write nothing. The same call is repeated with it
    // to show the difference.
    Prefs::SetInt(Key::MusouPower(Upgrade::ChallengeUnlock), 1);
    DailyReset::RotateChallenges();
    EXPECT_EQ(Prefs::GetInt(Key::CharengeDungeonLevel), 18);
    EXPECT_EQ(Prefs::GetInt(Key::TmpCharengeDungeonID), 7);
    // A rotation sets flags back to 0 but does not create missing ones. Slot 0 stays without a
    // key, and ChallengesLeft still counts it as open, which makes three.
    EXPECT_FALSE(Prefs::HasKey(Key::CharengeDungeonClearFlg(0)));
    EXPECT_EQ(Prefs::GetInt(Key::CharengeDungeonClearFlg(1)), 0);
    EXPECT_EQ(DailyReset::ChallengesLeft(), 3);
}

// Starts from a played save with no reward date, so that a bonus is due at the first start. The
// test's own device day is 2026-01-15, one day before the date the loopback server gives.
class LoginBonusTest : public GameTest {
protected:
    static constexpr char kCheck[] = "connectivityCheck";

    void SetUp() override {
        Saves::AfterTheTutorial();
        Prefs::DeleteKey(Key::LastRewardDateUTC);
        Prefs::SetInt(Key::LastClearArea, 8);
    }
    // A test may point the check at its own server, which is gone after it.
    void TearDown() override {
        Links::Set(kCheck, check_);
        GameTest::TearDown();
    }

    bool LoginWindowShows() { return CanPress("HomeControoler.CloseLogionButton"); }

    // The loopback server answers in real time, however fast the game's frames go.
    bool WaitForTheWeb(const std::function<bool()>& condition) {
        // The condition is tested once more after the loop, so one that comes true in the last
        // frame still counts.
        for (int frame = 0; frame < 5000 && !condition(); ++frame) {
            game.Frame();
            usleep(1000);
        }
        return condition();
    }

private:
    // Read while the fixture is built, before a test body can replace the link, so TearDown has
    // the real one to restore.
    const std::string check_ = Links::Get(kCheck);
};

TEST_F(LoginBonusTest, OneBonusADayWhichTheWebDatesAndWhichCanBeDoubledOnce) {
    LoopbackServer server({{"HEAD /generate_204", LoopbackServer::Answer(204, "Date: " + kWebDate + "\r\n")}});
    Links::Set(kCheck, server.Url("/generate_204"));
    Web::SetOffline(false);
    game.Start();
    ASSERT_TRUE(WaitForTheWeb([&] { return LoginWindowShows(); }));
    Web::SetOffline(true);
    // The stored day is the web's, not the device's, which would have been the 15th.
    EXPECT_EQ(Prefs::GetString(Key::LastRewardDateUTC), "2026-01-16");
    EXPECT_EQ(GlobalParam::haveGem, 500);
    EXPECT_EQ(Prefs::GetInt(Key::BunasGatyaTcikets), 1);

    // Two calls with no frame between them stand for a double tap. One bonus is 500 gems and a
    // ticket, so the right result is 1000 and 2; a second doubling would add to both again.
    Hub().homeControoler->ShowAdButton_Login();
    Hub().homeControoler->ShowAdButton_Login();
    game.Wait(0.3);
    EXPECT_EQ(GlobalParam::haveGem, 1000);
    EXPECT_EQ(Prefs::GetInt(Key::BunasGatyaTcikets), 2);
    EXPECT_EQ(Prefs::GetInt(Key::GiftMissonProgress(MissionId::TimedBonuses)), 1);
    Press("HomeControoler.CloseLogionButton");
    EXPECT_TRUE(CanPress("HomeControoler.OpenDungeonSelectWindow"));

    // The same day again, though the device's clock is a day behind the web.
    Web::SetOffline(false);
    KillAndRestart();
    // The first request came from the first start. Waiting for the second makes sure the check was
    // really made, since a missing window would prove nothing before that.
    ASSERT_TRUE(WaitForTheWeb([&] { return server.Requests().size() == 2; }));
    // The request has arrived but its answer may still be on the way. A hundred frames with pauses
    // let it be handled before the window is looked for.
    for (int frame = 0; frame < 100; ++frame) {
        game.Frame();
        usleep(1000);
    }
    Web::SetOffline(true);
    EXPECT_FALSE(LoginWindowShows());
    EXPECT_EQ(GlobalParam::haveGem, 1000);
}

TEST_F(LoginBonusTest, OfflineTheDevicesDayCountsAndEarlyFloorsGetNoBonus) {
    // Floor index 5 is the last without a bonus and 6 the first with one. The first start must not
    // store the day either, or the restart on the same day would find the bonus already taken.
    Prefs::SetInt(Key::LastClearArea, 5);
    game.Start();
    game.Wait(1);
    EXPECT_FALSE(LoginWindowShows());

    Prefs::SetInt(Key::LastClearArea, 6);
    KillAndRestart();
    ASSERT_TRUE(WaitUntil([&] { return LoginWindowShows(); }, 1));
    EXPECT_EQ(Prefs::GetString(Key::LastRewardDateUTC), "2026-01-15");
}

TEST_F(LoginBonusTest, ALateAnswerOfTheWebLeavesTheWindowItFindsOpenInCharge) {
    // With today already stored the start pays nothing, so the login window cannot appear before
    // the other window is open. The direct call below then plays the part of the late answer.
    Prefs::SetString(Key::LastRewardDateUTC, "2026-01-15");
    game.Start();
    game.Wait(0.5);
    Press("HomeControoler.OpenGatyaWindow");
    Hub().homeControoler->GetLoginBunas();
    game.Wait(0.3);
    Press("HomeControoler.CloseLogionButton");
    // Closing the login window must not release the lock, because the window beneath is still open
    // and the menu would become reachable behind it. The lock goes when that window closes.
    EXPECT_TRUE(MainWindowLock());
    Press("HomeControoler.CloseGatyaWindow");
    EXPECT_FALSE(MainWindowLock());
    EXPECT_TRUE(CanPress("HomeControoler.OpenMissonWindow"));
}

}  // namespace

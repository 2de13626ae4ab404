/*
 * Sends real requests to a small server on the same machine and checks what comes back as success,
 * headers and body. A request moves on while Web::Pump is called, which most tests do through
 * Finished; the scene test leaves that to the frames. Paths and answers are given to the server
 * when it is made.
 */
#include "platform/web/Web.h"

#include <gtest/gtest.h>

#include "support/LoopbackServer.h"
#include "support/SceneTest.h"

namespace {

Web::Request Finished(Web::Request request) {
    // There is no limit here: a request that gets no answer ends this loop only through its own
    // timeout.
    while (!request.IsDone()) {
        Web::Pump();
        usleep(1000);
    }
    return request;
}

TEST(Web, HeadAndGetBringHeadersAndBody) {
    LoopbackServer server({{"HEAD /ping", LoopbackServer::Answer(204, "date: Thu, 15 Jan 2026 12:00:00 GMT\r\n")},
                           {"GET /text", LoopbackServer::Answer(200, "", "hello")}});
    const auto head = Finished(Web::Head(server.Url("/ping"), {.timeoutSeconds = 60}));
    EXPECT_TRUE(head.Succeeded());
    // The server writes "date" and the test asks for "Date", so header names must match whatever
    // their case.
    EXPECT_EQ(Web::ParseHttpDate(head.Header("Date")), Clock::Parse("2026-01-15 12:00:00"));
    EXPECT_EQ(Web::ParseHttpDate(head.Header("Absent")), std::nullopt);
    EXPECT_EQ(Finished(Web::Get(server.Url("/text"), {.timeoutSeconds = 60})).Body(), "hello");
}

TEST(Web, BadAnswersFail) {
    const std::string flood(2000, 'x');
    LoopbackServer server({{"GET /moved", LoopbackServer::Answer(302, "Location: /fine\r\n")},
                           {"GET /fine", LoopbackServer::Answer(200)},
                           {"GET /broken", LoopbackServer::Answer(500, "", "sorry")},
                           {"GET /cut", LoopbackServer::Answer(200, "Content-Length: 9\r\n", "abc")},
                           {"GET /long-body", LoopbackServer::Answer(200, "", flood)},
                           {"GET /long-header", LoopbackServer::Answer(200, "X: " + flood + "\r\n")}});
    for (const char* path : {"/moved", "/broken", "/cut", "/long-body", "/long-header"}) {
        // The limit of 1000 covers headers as well as the body, each tried with 2000 letters.
        // /fine would answer 200, so /moved fails only as long as redirects are not followed.
        const auto request = Finished(Web::Get(server.Url(path), {.maxBytes = 1000}));
        EXPECT_FALSE(request.Succeeded()) << path;
        EXPECT_EQ(request.Body(), "") << path;
    }
    EXPECT_EQ(Finished(Web::Get("file:///etc/passwd")).Body(), "");
}

TEST(Web, ASilentServerHoldsNothingUp) {
    LoopbackServer server({});
    {
        // The request has reached the server and has 600 seconds left when it goes out of scope.
        // Letting go of it must not wait for the answer.
        const auto abandoned = Web::Get(server.Url("/a"), {.timeoutSeconds = 600});
        while (server.Requests().empty()) Web::Pump();
        EXPECT_FALSE(abandoned.IsDone());
    }
    EXPECT_FALSE(Finished(Web::Get(server.Url("/b"), {.timeoutSeconds = 0.05f})).Succeeded());
}

TEST(Web, OfflineRequestsHaveFailedAtOnce) {
    LoopbackServer server({{"GET /", LoopbackServer::Answer(200)}});
    Web::SetOffline(true);
    const auto request = Web::Get(server.Url("/"));
    // Back online before anything is checked: the request failed when it was made, without a
    // single Pump, though the server has an answer for it.
    Web::SetOffline(false);
    EXPECT_TRUE(request.IsDone());
    EXPECT_FALSE(request.Succeeded());
}

class WebInScene : public SceneTest {};

// The routine that asks the web stands while frames go on, and takes the answer up in the frame that brings it.
Routine AskForText(const std::string& url, std::string& answer, int& framesWaited) {
    Web::Request request = Web::Get(url, {.timeoutSeconds = 60});
    // The condition is asked again and again until it holds, and framesWaited counts how often.
    // The routine holds answer and framesWaited by reference, so both must outlive it.
    co_await WaitUntil([&] {
        ++framesWaited;
        return request.IsDone();
    });
    answer = request.Body();
}

TEST_F(WebInScene, ARoutineAwaitsAnAnswerWithoutHoldingUpAFrame) {
    LoopbackServer server({{"GET /time", LoopbackServer::Answer(200, "", "noon")}});
    auto& asker = GameObject::Create("Asker").Add<Behaviour>();
    std::string answer;
    int framesWaited = 0;
    asker.StartRoutine(AskForText(server.Url("/time"), answer, framesWaited));
    // The bound turns an answer that never comes into a failed test instead of an endless one.
    for (int frame = 0; frame < 2000 && answer.empty(); ++frame) {
        Frames();
        usleep(1000);
    }
    EXPECT_EQ(answer, "noon");
    EXPECT_GT(framesWaited, 1);
}

TEST(Web, EscapesQueryValues) {
    // Each byte of a multi-byte letter is escaped by itself, and a space becomes %20, not a plus
    // sign.
    EXPECT_EQ(Web::EscapeUrl("a b&#塔\n"), "a%20b%26%23%E5%A1%94%0A");
    EXPECT_EQ(Web::EscapeUrl({}), "");
}

}  // namespace

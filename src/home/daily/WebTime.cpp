/*
 * Finds the current time by asking two web sources in turn and falls back on the device's clock. A
 * response that fails or holds no readable time moves the loop on.
 */
#include "home/daily/WebTime.h"

#include "platform/web/Web.h"
#include "state/Links.h"

namespace WebTime {
namespace {

constexpr std::string_view kMember = "\"datetime\":\"";

}  // namespace

Sources Configured() {
    return {Links::Get("connectivityCheck"), Links::Get("worldTime")};
}

// A plain text search, not a JSON parse: the member must appear exactly as in kMember, without a
// space after the colon. An unclosed or empty value gives none.
std::optional<Clock::Time> FromWorldTimeBody(const std::string& body) {
    const size_t start = body.find(kMember);
    if (start == body.npos) return std::nullopt;
    const size_t from = start + kMember.size();
    const size_t end = body.find('"', from);
    if (end == body.npos || end == from) return std::nullopt;
    return Clock::ParseIso8601(std::string_view(body).substr(from, end - from));
}

// The parameters are taken by value so that they live in the coroutine's frame across the waits.
Routine Ask(Sources sources, std::function<void(Clock::Time)> done) {
    const Web::Options options{.timeoutSeconds = sources.timeoutSeconds};
    constexpr int kSources = 2;
    for (int source = 0; source < kSources; ++source) {
        const bool worldTime = source == 1;
        Web::Request request =
            worldTime ? Web::Get(sources.worldTime, options) : Web::Head(sources.connectivityCheck, options);
        co_await WaitUntil([&request] { return request.IsDone(); });
        if (!request.Succeeded()) continue;
        // The header is tried first for both sources; the body counts for the second alone.
        if (const auto date = Web::ParseHttpDate(request.Header("Date"))) {
            done(*date);
            co_return;
        }
        if (const auto answer = worldTime ? FromWorldTimeBody(request.Body()) : std::nullopt) {
            done(*answer);
            co_return;
        }
    }
    done(Clock::UtcNow());
}

}  // namespace WebTime

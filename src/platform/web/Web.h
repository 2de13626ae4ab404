#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/Clock.h"

// A web client that no frame ever waits for. It speaks http and https only and follows no redirect.
namespace Web {

struct Options {
    float timeoutSeconds = 5;
    // Headers and body together; a longer answer fails.
    std::size_t maxBytes = 64 * 1024;
};

class Transfer;

// One question and, in time, its answer. Dropping the request abandons it.
class Request {
public:
    explicit Request(std::unique_ptr<Transfer> transfer);
    Request(Request&&) noexcept;
    Request& operator=(Request&&) noexcept;
    ~Request();

    bool IsDone() const;
    // Done, whole, and with a 2xx status.
    bool Succeeded() const;

    // The name's case does not matter. Both are empty unless the request succeeded.
    std::string Header(const std::string& name) const;
    std::string Body() const;

private:
    std::unique_ptr<Transfer> transfer_;  // None when the request failed before it was sent.
};

Request Head(const std::string& url, const Options& options = {});
Request Get(const std::string& url, const Options& options = {});

// Moves every request along; called once a frame.
void Pump();

// While offline, every new request has already failed.
void SetOffline(bool offline);

// Percent-encodes a text for use as a query value.
std::string EscapeUrl(std::string_view text);

// "Thu, 15 Jan 2026 12:00:00 GMT" (RFC 1123), as in a "Date" header. For ISO 8601 see Clock::ParseIso8601.
std::optional<Clock::Time> ParseHttpDate(const std::string& text);

}  // namespace Web

/*
 * Runs each request as a Transfer on one shared curl multi handle. Head and Get add the transfer,
 * Pump moves all of them along without waiting and passes each outcome to Finish, and Request
 * shows the answer only if it succeeded. The curl callbacks run inside Pump, and nothing here is
 * locked, so all calls belong on one thread.
 */
#include "platform/web/Web.h"

#include <curl/curl.h>

#include <algorithm>

namespace Web {
namespace {

bool isOffline = false;
CURLM* multi = nullptr;  // Made for the first request and kept, so that a request may outlive anything.

}  // namespace

class Transfer {
public:
    Transfer(const std::string& url, const Options& options, bool wantBody) : bytesLeft_(options.maxBytes) {
        if (!multi) multi = curl_multi_init();
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_NOBODY, wantBody ? 0L : 1L);
        // To curl, 0 would mean no limit.
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(options.timeoutSeconds * 1000)));
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
        // Without this, giving up on a request waits for its name look-up to end.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        // A transfer that could not be added would never get a message in Pump, so it counts as
        // done, and failed, at once.
        done_ = curl_multi_add_handle(multi, easy_) != CURLM_OK;
    }
    // curl holds this object's address for the callbacks and for Pump, so it must not move; moving
    // a Request moves the pointer alone.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // Leaving the multi handle first keeps Pump from reaching a transfer that is gone.
        curl_multi_remove_handle(multi, easy_);
        curl_easy_cleanup(easy_);
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        done_ = true;
        // 204 / 100 is 2 and passes; 301 / 100 is 3, so a redirect fails. A 2xx answer that was
        // cut short fails by its result.
        succeeded_ = result == CURLE_OK && status / 100 == 2;
    }

    bool IsDone() const { return done_; }
    bool Succeeded() const { return succeeded_; }
    const std::string& Body() const { return body_; }
    std::string Header(const std::string& name) const {
        curl_header* header = nullptr;
        // Asks for the first header of that name in the last response; a missing one gives an
        // empty text.
        return curl_easy_header(easy_, name.c_str(), 0, CURLH_HEADER, -1, &header) == CURLHE_OK ? header->value : "";
    }

private:
    // Taking less than was offered makes curl give up.
    static std::size_t OnHeader(char*, std::size_t, std::size_t bytes, void* self) {
        return static_cast<Transfer*>(self)->Admit(bytes);
    }
    static std::size_t OnBody(char* data, std::size_t, std::size_t bytes, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t taken = transfer.Admit(bytes);
        transfer.body_.append(data, taken);
        return taken;
    }
    std::size_t Admit(std::size_t bytes) {
        // All or nothing, from one allowance: of 65536 bytes, 536 of headers leave 65000, and a
        // piece larger than what is left ends the transfer.
        if (bytes > bytesLeft_) return 0;
        bytesLeft_ -= bytes;
        return bytes;
    }

    CURL* easy_ = curl_easy_init();
    std::size_t bytesLeft_;
    std::string body_;
    bool done_ = false;
    bool succeeded_ = false;
};

Request::Request(std::unique_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
// Defaulted here because deleting a Transfer needs its whole type, which the header only declares.
Request::Request(Request&&) noexcept = default;
Request& Request::operator=(Request&&) noexcept = default;
Request::~Request() = default;

bool Request::IsDone() const {
    return !transfer_ || transfer_->IsDone();
}

bool Request::Succeeded() const {
    return transfer_ && transfer_->Succeeded();
}

std::string Request::Header(const std::string& name) const {
    return Succeeded() ? transfer_->Header(name) : "";
}

std::string Request::Body() const {
    // A failed transfer may hold part of an answer, which is kept back.
    return Succeeded() ? transfer_->Body() : "";
}

Request Head(const std::string& url, const Options& options) {
    return Request(isOffline ? nullptr : std::make_unique<Transfer>(url, options, false));
}

Request Get(const std::string& url, const Options& options) {
    return Request(isOffline ? nullptr : std::make_unique<Transfer>(url, options, true));
}

void Pump() {
    if (!multi) return;
    int remaining = 0;
    curl_multi_perform(multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
}

void SetOffline(bool offline) {
    // Only Head and Get look at this, so transfers already under way go on.
    isOffline = offline;
}

std::string EscapeUrl(std::string_view text) {
    if (text.empty()) return {};  // To curl, a length of 0 means "measure it yourself".
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    // A null result means that curl failed, and gives an empty text. "a b&c" becomes "a%20b%26c".
    const std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

std::optional<Clock::Time> ParseHttpDate(const std::string& text) {
    const time_t time = curl_getdate(text.c_str(), nullptr);
    // curl gives -1 for a text that it cannot read as a date.
    if (time == -1) return std::nullopt;
    return time;
}

}  // namespace Web

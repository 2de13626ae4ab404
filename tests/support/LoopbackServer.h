/*
 * The constructor binds and listens, then starts one thread that takes clients one after another.
 * That thread reads a request's header, records the request and looks it up in a map that stays
 * constant. The record is shared with the caller's thread, so both sides take the mutex. The
 * waiting sockets need no lock, because the destructor touches them only after it has joined the
 * thread.
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A web server on 127.0.0.1 with one canned answer for each request, such as "GET /time".
// A request that it has no answer for is left waiting.
class LoopbackServer {
public:
    // Each of the headers ends in "\r\n".
    static std::string Answer(int status, const std::string& headers = "", const std::string& body = "") {
        return "HTTP/1.1 " + std::to_string(status) + " -\r\n" + headers + "Connection: close\r\n\r\n" + body;
    }

    explicit LoopbackServer(std::map<std::string, std::string> answers) : answers_(std::move(answers)) {
        setenv("no_proxy", "127.0.0.1", 1);
        // The port is left at 0, so the system picks a free one; getsockname writes it back into
        // this same address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) || getsockname(listener_, generic, &size)) {
            std::abort();
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // On Linux this makes the blocked accept fail, which ends Serve; without it the join could
        // wait forever.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
        for (const int client : waiting_) close(client);
    }

    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // What has been asked so far, in order.
    std::vector<std::string> Requests() {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    static std::string ReadRequest(int client) {
        std::string text;
        // Stops at the blank line or when the client closes, so a body is not read. "GET /time
        // HTTP/1.1" comes back as "GET /time".
        for (char c = 0; !text.ends_with("\r\n\r\n") && recv(client, &c, 1, 0) == 1;) text += c;
        return text.substr(0, text.find(" HTTP/"));
    }

    void Serve() {
        for (int client = 0; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
            const std::string request = ReadRequest(client);
            {
                // Recorded before the answer goes out, so a client that has its answer finds its
                // request in Requests().
                const std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            if (const auto answer = answers_.find(request); answer != answers_.end()) {
                send(client, answer->second.data(), answer->second.size(), MSG_NOSIGNAL);
                close(client);
            } else {
                waiting_.push_back(client);
            }
        }
    }

    const std::map<std::string, std::string> answers_;
    const int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::vector<int> waiting_;
    std::thread thread_;
};

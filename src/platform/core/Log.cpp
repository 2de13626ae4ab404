#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <string>

namespace Log {
namespace {

constexpr std::array kPrefixes = {"info", "warning", "error"};
std::array<std::atomic<int>, kPrefixes.size()> counts;

}  // namespace

void Write(Level level, std::string_view line) {
    const auto index = static_cast<size_t>(level);
    ++counts[index];
    // Lines may quote saved or downloaded text, which must not start a line of its own.
    std::string text(line);
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' '; }, ' ');
    std::fprintf(stderr, "%s: %s\n", kPrefixes[index], text.c_str());
}

int Count(Level level) {
    return counts[static_cast<size_t>(level)];
}

}  // namespace Log

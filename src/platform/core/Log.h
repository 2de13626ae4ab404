#pragma once

#include <fmt/format.h>

#include <string_view>

// The log goes to standard error, one line a call, each line beginning with its level.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

// How many lines of a level this process has written.
int Count(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

// Something was wrong with what came from outside, and the game has coped.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

// Something that should work does not.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

// Reads a program's options, each either "--flag" or "--option VALUE".
class CommandLine {
public:
    void Flag(std::string name, std::string help, bool& target);
    // `take` returns false for a value that will not do.
    void Option(std::string name, std::string valueName, std::string help,
                std::function<bool(const std::string&)> take);

    // Returns a line that says what is wrong.
    std::optional<std::string> Parse(int argc, char** argv) const;
    // One line for each option.
    std::string Help() const;

private:
    struct Entry {
        std::string name;
        std::string valueName;
        std::string help;
        std::function<bool(const std::string&)> take;
    };

    std::vector<Entry> entries_;
};

// The whole text as a number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// "540x960", within what a window can be.
std::optional<glm::ivec2> ParseSize(std::string_view text);

/*
 * Keeps the options as a list of entries and calls the matching entry's function for each
 * argument. A flag is an entry with an empty value name, whose function sets a target that must
 * still exist when Parse runs. Parsing stops at the first problem, and the options before it have
 * taken effect by then.
 */
#include "platform/app/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>

void CommandLine::Flag(std::string name, std::string help, bool& target) {
    Option(std::move(name), {}, std::move(help), [&target](const std::string&) { return target = true; });
}

void CommandLine::Option(std::string name, std::string valueName, std::string help,
                         std::function<bool(const std::string&)> take) {
    entries_.push_back({std::move(name), std::move(valueName), std::move(help), std::move(take)});
}

std::optional<std::string> CommandLine::Parse(int argc, char** argv) const {
    for (int i = 1; i < argc; ++i) {
        const auto entry = std::ranges::find(entries_, std::string_view(argv[i]), &Entry::name);
        if (entry == entries_.end()) return fmt::format("unknown option {}: try --help", argv[i]);
        const bool hasValue = !entry->valueName.empty();
        // The index moves on to the value here, and the test against argc comes first, so a
        // missing value is not passed on: with --size as the last word, i reaches argc and the
        // message is returned.
        if ((hasValue && ++i == argc) || !entry->take(hasValue ? argv[i] : "")) {
            return fmt::format("{} needs {}: {}", entry->name, entry->valueName, entry->help);
        }
    }
    return std::nullopt;
}

std::string CommandLine::Help() const {
    std::string help;
    for (const Entry& entry : entries_)
        help += fmt::format("  {:<22}{}\n", entry.name + " " + entry.valueName, entry.help);
    return help;
}

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    constexpr int kSmallest = 100, kLargest = 8192;
    const size_t x = text.find('x');
    if (x == text.npos) return std::nullopt;
    // A part that is no number becomes 0, which is below the smallest side and fails the check.
    // "540x960" passes; "50x960" does not, because clamping changes it to 100x960.
    const glm::ivec2 size(ParseNumber<int>(text.substr(0, x)).value_or(0),
                          ParseNumber<int>(text.substr(x + 1)).value_or(0));
    return size == glm::clamp(size, kSmallest, kLargest) ? std::optional(size) : std::nullopt;
}

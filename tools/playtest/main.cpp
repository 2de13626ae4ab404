/*
 * Reads options, opens the save and then plays commands from standard input, one answer to a line.
 * Nothing of the game starts until the options, the game's files and the save have passed their
 * checks. The session ends when the input does or when the game quits.
 */
#include <iostream>

#include "platform/app/App.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Display.h"
#include "platform/app/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "scenes/Game.h"

namespace {

constexpr int kMinutesInADay = 24 * 60;

// Leaves the target, and so its default, alone when the text could not be parsed, and tells the
// option that it was refused.
template <class T>
bool Take(T& target, const std::optional<T>& value) {
    if (value) target = *value;
    return value.has_value();
}

}  // namespace

int main(int argc, char** argv) {
    using Value = const std::string&;
    std::string saveFolder;
    Driver::Options options;
    bool help = false;

    CommandLine commandLine;
    commandLine.Option("--save", "DIR", "the folder that holds the save",
                       [&](Value v) { return !(saveFolder = v).empty(); });
    commandLine.Option("--seed", "N", "a whole number",
                       [&](Value v) { return Take(options.seed, ParseNumber<uint64_t>(v)); });
    commandLine.Option("--size", "WxH", "such as 540x960", [&](Value v) { return Take(options.size, ParseSize(v)); });
    commandLine.Option("--locale", "NAME", "such as en_US", [&](Value v) { return !(options.locale = v).empty(); });
    commandLine.Option("--now", "TIME", "such as 2026-01-15T12:00:00Z",
                       [&](Value v) { return Take(options.now, Clock::ParseIso8601(v)); });
    // Whole division gives 0 from -1439 to 1439, so this one test bounds both signs: 1440 gives 1
    // and -1440 gives -1, and both are refused.
    commandLine.Option("--utc-offset", "MINUTES", "the time zone", [&](Value v) {
        return Take(options.utcOffsetMinutes, ParseNumber<int>(v)) && options.utcOffsetMinutes / kMinutesInADay == 0;
    });
    commandLine.Flag("--debug", "show the developer's panel and buttons", options.debug);
    commandLine.Flag("--help", "print this text", help);

    auto problem = commandLine.Parse(argc, argv);
    if (!problem && help) {
        std::cout << "Plays Threnmoor off screen: one command a line, one line of JSON in answer.\n\nOptions:\n"
                  << commandLine.Help() << "\nCommands:\n"
                  << kCommandHelp;
        return 0;
    }
    if (!problem && saveFolder.empty()) problem = "name the save's folder with --save DIR";
    if (!problem) problem = Game::MissingFiles();
    // The store must be open before driver.Start, which begins the game on what it holds.
    if (!problem) problem = Prefs::Open(saveFolder);
    if (problem) {
        Log::Error("{}", *problem);
        return 1;
    }

    Driver driver(options);
    driver.Start();
    // Quitting is asked first, so that no further line is awaited after the game has quit.
    for (std::string line; !App::IsQuitting() && std::getline(std::cin, line);) {
        // Blank lines get no answer. The flush of endl lets a program on the other end of a pipe
        // read each answer before it sends the next command.
        if (line.find_first_not_of(" \t\r") != line.npos) std::cout << RunCommand(driver, line) << std::endl;
    }
    FrameLoop::Shutdown();
    if (Display::IsOpen()) Display::Close();
    // Failed commands show in their answers, not in the exit code.
    return 0;
}

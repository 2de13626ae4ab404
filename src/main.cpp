/*
 * Reads the options, opens what the game needs, runs it until it quits and closes everything
 * again. A step that fails hands back a line of text, which Fail logs before main returns a
 * status: 2 for a wrong command line, 1 for a start that is not possible. The early returns all
 * come before Game::Start, so the shutdown at the end serves a game that has run.
 */
#include <cstdio>
#include <random>

#include "platform/app/App.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Display.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/RealTime.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"
#include "scenes/Game.h"

namespace {

constexpr int kCannotStart = 1;
constexpr int kBadUsage = 2;

int Fail(const std::string& problem, int status) {
    Log::Error("{}", problem);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string saveFolder = Device::DefaultSaveFolder();
    Display::Options display{.title = "Threnmoor"};
    bool debug = false, sampler = false, help = false, version = false;

    CommandLine commandLine;
    // The value replaces the default folder, and an empty one is refused, so --save "" ends with a
    // usage message.
    commandLine.Option("--save", "DIR", "the folder that holds the save",
                       [&](const std::string& value) { return !(saveFolder = value).empty(); });
    commandLine.Option("--size", "WxH", "the window's size, such as 540x960",
                       [&](const std::string& value) { return (display.size = ParseSize(value)).has_value(); });
    commandLine.Flag("--debug", "show the developer's panel and buttons", debug);
    commandLine.Flag("--sampler", "for developers: open the test scene of coins, a window, a list and texts", sampler);
    commandLine.Flag("--version", "print the version", version);
    commandLine.Flag("--help", "print this text", help);
    if (const auto problem = commandLine.Parse(argc, argv)) return Fail(*problem, kBadUsage);
    if (help) fmt::print("Threnmoor, a dungeon RPG played on a coin pusher.\n\nOptions:\n{}", commandLine.Help());
    if (version) fmt::print("Threnmoor {}\n", THRENMOOR_VERSION);
    // Both answers come before a window or a save is opened, so they work on a machine without a
    // display.
    if (help || version) return 0;

    if (saveFolder.empty()) return Fail("there is no home folder for the save: name one with --save DIR", kCannotStart);
    if (const auto problem = Game::MissingFiles()) return Fail(*problem, kCannotStart);
    display.icon = "Ui/AppIcon";
    if (const auto problem = Display::Open(display)) return Fail(*problem, kCannotStart);
    if (const auto problem = Prefs::Open(saveFolder)) return Fail(*problem, kCannotStart);
    Audio::Open();
    App::SetDebug(debug);
    Random::Seed(std::random_device()());

    Game::Start();
    if (sampler) Game::OpenSampler();
    RunInRealTime();

    // The scene is cleared and the save committed while the window and its OpenGL context still
    // exist, so the display has to close after this.
    FrameLoop::Shutdown();
    Audio::Close();
    Display::Close();
    return 0;
}

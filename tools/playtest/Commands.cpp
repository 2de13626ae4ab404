/*
 * Turns one line of text into calls on the Driver or into a report, and the outcome into JSON.
 * RunCommand splits off the first word and hands the rest to Run as Arguments, which each command
 * reads in the form it needs. Bad words, failed actions and unknown commands are all thrown as
 * runtime errors, and RunCommand catches them in one place. An answer therefore carries "ok", and
 * "error" beside it when that is false.
 */
#include "playtest/Commands.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/app/CommandLine.h"
#include "platform/ui/Inspection.h"
#include "playtest/Driver.h"
#include "playtest/StateReport.h"
#include "scenes/Game.h"

// Printed by the program's help. The commands are matched by name in Run, so a new or renamed one
// has to be changed in both places.
const char* const kCommandHelp = R"(  wait SECONDS          run frames for that much unscaled time
  tap X Y               window pixels, from the top left
  hold X Y SECONDS      a long press
  drag X1 Y1 X2 Y2      a drag over 0.3 s
  wheel X Y NOTCHES     the mouse wheel; up is positive
  press NAME            tap the first control of that name
  ui                    the controls that a tap would reach, and the visible texts with their sizes and lines
  pictures              the pictures that show on the interface, back to front
  state                 the scene, the run state, the field's objects, and sounds and links since the last time
  shot FILE             write the screen as PNG
  draw on|off           draw every frame, for timing
  sampler               from the next frame, the developers' test scene: coins, a moving window, a list, texts
)";

namespace {

using nlohmann::json;

constexpr double kLargestNumber = 1e6;

// The words that follow a command. Whatever is wrong with them is thrown, and becomes the answer's error.
class Arguments {
public:
    explicit Arguments(std::istream& words) : words_(words) {}

    // Exactly `count` numbers.
    std::vector<float> Numbers(size_t count) {
        std::vector<float> numbers;
        // Reads to the end of the line rather than stopping at the count, so that surplus words
        // are refused too: "tap 10" and "tap 10 20 30" both fail, with one and three numbers for
        // two.
        for (std::string word; words_ >> word;) {
            const auto number = ParseNumber<float>(word);
            // The comparison is negated so that NaN, which compares false with everything, is
            // refused along with infinities and numbers that are too large.
            if (!number || !(std::abs(*number) <= kLargestNumber))
                throw std::runtime_error("not a usable number: " + word);
            numbers.push_back(*number);
        }
        if (numbers.size() != count) throw std::runtime_error("expected " + std::to_string(count) + " numbers");
        return numbers;
    }

    // None at all.
    void None() {
        if (std::string word; words_ >> word) throw std::runtime_error("expected nothing after the command: " + word);
    }

    // Takes the line to its end, so control names and file names may hold spaces. Blanks at both
    // ends go, and so does the carriage return of a Windows line ending. With nothing but blanks
    // left, getline fails and the missing argument is reported.
    std::string Rest() {
        std::string rest;
        if (!std::getline(words_ >> std::ws, rest)) throw std::runtime_error("expected an argument");
        return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
    }

private:
    std::istream& words_;
};

// Turns the Driver's way of reporting, where an empty optional means success, into the exception
// that RunCommand expects.
void Check(const std::optional<std::string>& problem) {
    if (problem) throw std::runtime_error(*problem);
}

float Seconds(float number) {
    if (number < 0) throw std::runtime_error("a time cannot be negative");
    return number;
}

json DescribeUi() {
    json answer{{"controls", json::array()}, {"texts", json::array()}};
    // The same list that Driver::Find searches, so a name given here can be used with press. The
    // points are rounded to whole pixels and can be passed to tap.
    for (const auto& [name, pixel] : ui::ReachableControls()) {
        answer["controls"].push_back({{"name", name}, {"x", std::lround(pixel.x)}, {"y", std::lround(pixel.y)}});
    }
    for (const auto& shown : ui::VisibleTexts()) {
        answer["texts"].push_back({{"text", shown.text},
                                   {"fits", shown.fits},
                                   {"size", shown.size},
                                   {"askedSize", shown.askedSize},
                                   {"lines", shown.lines}});
    }
    return answer;
}

// Questions return their own object at once. Actions go through the chain below and share the
// empty object at the end, to which RunCommand adds "ok". The result must be an object for that to
// work.
json Run(Driver& driver, const std::string& command, Arguments arguments) {
    if (command == "ui") return DescribeUi();
    if (command == "state") return ReportState();
    if (command == "pictures") {
        arguments.None();
        return {{"pictures", ui::VisiblePictures()}};
    }

    if (command == "wait") {
        driver.Wait(Seconds(arguments.Numbers(1)[0]));
    } else if (command == "tap") {
        const auto n = arguments.Numbers(2);
        driver.Tap({n[0], n[1]});
    } else if (command == "hold") {
        const auto n = arguments.Numbers(3);
        driver.Hold({n[0], n[1]}, Seconds(n[2]));
    } else if (command == "drag") {
        const auto n = arguments.Numbers(4);
        driver.Drag({n[0], n[1]}, {n[2], n[3]});
    } else if (command == "wheel") {
        const auto n = arguments.Numbers(3);
        driver.Wheel({n[0], n[1]}, n[2]);
    } else if (command == "press") {
        const std::string name = arguments.Rest();
        if (!driver.Press(name)) throw std::runtime_error("no tap reaches " + name);
    } else if (command == "shot") {
        Check(driver.Shot(arguments.Rest()));
    } else if (command == "sampler") {
        arguments.None();
        Game::OpenSampler();
    } else if (command == "draw") {
        const std::string mode = arguments.Rest();
        if (mode != "on" && mode != "off") throw std::runtime_error("expected on or off");
        // Turning drawing on may fail, as it has to open the display; turning it off reports no
        // problem.
        Check(driver.DrawEveryFrame(mode == "on"));
    } else {
        throw std::runtime_error("unknown command: " + command);
    }
    return json::object();
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;

    json answer;
    try {
        answer = Run(driver, command, Arguments(words));
        answer["ok"] = true;
    } catch (const std::runtime_error& problem) {
        answer = {{"ok", false}, {"error", problem.what()}};
    }
    // An indent of -1 keeps the answer on one line, and line breaks inside strings are escaped.
    // The replace handler substitutes bytes that are not valid UTF-8, where the default would
    // throw.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

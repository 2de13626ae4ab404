#pragma once

#include <optional>
#include <string>
#include <string_view>

// A linked program from "shaders/NAME.vert" and "shaders/NAME.frag". The files hold no #version or precision line:
// those are put in front, followed by `defines`.
class Shader {
public:
    explicit Shader(std::string_view name, std::string_view defines = {});

    // A line for the player when a file of any program that the drawing builds is not where it belongs.
    static std::optional<std::string> MissingFiles();

    void Use() const;
    int Uniform(const char* name) const;
    unsigned Program() const { return program_; }

private:
    unsigned program_;
};

#pragma once

#include <string_view>

// A linked program from "shaders/NAME.vert" and "shaders/NAME.frag". The files hold no #version or precision line:
// those are put in front, followed by `defines`.
class Shader {
public:
    explicit Shader(std::string_view name, std::string_view defines = {});

    void Use() const;
    int Uniform(const char* name) const;
    unsigned Program() const { return program_; }

private:
    unsigned program_;
};

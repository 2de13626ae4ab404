#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"

// A picture by its resource path, such as "Unit/Unit_4". Cheap to copy; the default one is no picture.
class Sprite {
public:
    Sprite() = default;
    // Warns and gives no picture when there is none at the path.
    Sprite(std::string_view path);
    Sprite(const char* path) : Sprite(std::string_view(path)) {}
    Sprite(const std::string& path) : Sprite(std::string_view(path)) {}
    // The same without the warning.
    static Sprite Find(std::string_view path);

    explicit operator bool() const { return entry_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Path() const;
    // The natural size in design pixels.
    Vec2 Size() const;

    static std::string ResourceOf(std::string_view path);

private:
    struct Entry;
    const Entry* entry_ = nullptr;
};

/*
 * Resolves a picture's path to a shared entry that holds its path and size. Each path found is
 * read once and copies share its entry, while a failed path is read again at each try.
 */
#include "platform/render/Sprite.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

struct Sprite::Entry {
    std::string path;
    Vec2 size;
};

namespace {

// The size of the view box, which stands in the first tag; zero when the file is missing or no picture.
Vec2 ReadSize(std::string_view path) {
    // At most 511 bytes are read, so a zero always ends the text for the search below.
    std::array<char, 512> head{};
    std::ifstream(Resources::Locate(Sprite::ResourceOf(path))).read(head.data(), head.size() - 1);
    Vec2 size(0);
    const char* viewBox = std::strstr(head.data(), "viewBox=");
    // Skips the quote and the first two numbers: "0 0 64 32" gives 64 by 32.
    return viewBox && std::sscanf(viewBox, "viewBox=%*c%*f %*f %f %f", &size.x, &size.y) == 2 ? size : Vec2(0);
}

}  // namespace

Sprite::Sprite(std::string_view path) : Sprite(Find(path)) {
    if (!entry_) Log::Warning("picture not found: {}", path);
}

Sprite Sprite::Find(std::string_view path) {
    // Never freed, and a map does not move its entries, so the pointers in sprites stay valid.
    static auto* known = new std::map<std::string, Entry, std::less<>>;
    auto found = known->find(path);
    if (found == known->end()) {
        const Vec2 size = ReadSize(path);
        if (size.x <= 0 || size.y <= 0) return {};
        found = known->emplace(path, Entry{std::string(path), size}).first;
    }
    Sprite sprite;
    sprite.entry_ = &found->second;
    return sprite;
}

const std::string& Sprite::Path() const {
    static const std::string none;
    return entry_ ? entry_->path : none;
}

Vec2 Sprite::Size() const {
    return entry_ ? entry_->size : Vec2(0);
}

std::string Sprite::ResourceOf(std::string_view path) {
    return fmt::format("pictures/{}.svg", path);
}

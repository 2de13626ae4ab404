/*
 * Turns resource paths into paths under the assets folder, and tests, reads or lists what lies
 * there; the other functions go through Locate, which works out the root once, on its first call.
 */
#include "platform/core/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace Resources {

std::string Locate(std::string_view path) {
    static const fs::path root = [] {
        std::error_code ignored;
        // The two parent steps drop the file name and its folder: /opt/game/bin/app leads to
        // /opt/game/assets.
        return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "assets";
    }();
    return root / path;
}

bool Exists(std::string_view path) {
    std::error_code ignored;
    return fs::exists(Locate(path), ignored);
}

std::optional<std::string> ReadText(std::string_view path) {
    std::ifstream file(Locate(path), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> List(std::string_view folder) {
    const fs::path base = Locate(folder);
    std::vector<std::string> paths;
    std::error_code ignored;
    // Given an error code, the iterator for a missing folder is at its end, so the list is empty.
    for (const auto& entry : fs::recursive_directory_iterator(base, ignored)) {
        if (entry.is_regular_file()) paths.push_back(fs::path(folder) / entry.path().lexically_relative(base));
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace Resources

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's packaged files, in the folder `assets` beside the folder of the executable.
namespace Resources {

// Where the resource with this path, such as "texts/ui.tsv", lies on disk.
std::string Locate(std::string_view path);

bool Exists(std::string_view path);

// The whole file, or nothing when it is missing.
std::optional<std::string> ReadText(std::string_view path);

// The paths of all files in and below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace Resources

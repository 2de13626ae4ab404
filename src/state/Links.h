#pragma once

#include <string>
#include <string_view>

// The outside addresses of assets/settings/links.ini.
namespace Links {

// Empty, with a warning, when the file has no such name.
std::string Get(std::string_view name);

// Points a name somewhere else for the rest of the process.
void Set(std::string_view name, std::string address);

}  // namespace Links

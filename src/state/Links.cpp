/*
 * Reads the address table on first use and keeps it in one map for the process. Get and Set share
 * that map, so an address passed to Set hides the one from the file.
 */
#include "state/Links.h"

#include <map>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace Links {
namespace {

using Addresses = std::map<std::string, std::string, std::less<>>;

Addresses Read() {
    Addresses addresses;
    std::istringstream file(Resources::ReadText("settings/links.ini").value_or(""));
    for (std::string line; std::getline(file, line);) {
        std::string name, equals, address;
        // The three parts need blanks between them: "name=address" is skipped, and so is an empty
        // line. For a repeated name the last line wins.
        if (std::istringstream(line) >> name >> equals >> address && equals == "=") addresses[name] = address;
    }
    return addresses;
}

Addresses& All() {
    static Addresses addresses = Read();
    return addresses;
}

}  // namespace

std::string Get(std::string_view name) {
    if (const auto found = All().find(name); found != All().end()) return found->second;
    Log::Warning("settings/links.ini has no address for {}", name);
    return {};
}

void Set(std::string_view name, std::string address) {
    All()[std::string(name)] = std::move(address);
}

}  // namespace Links

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard Base64 text: the RFC 4648 alphabet, '=' padding and no line breaks.
namespace Base64 {

std::string Encode(std::string_view bytes);
// Nothing for text that is not exactly such an encoding.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Base64

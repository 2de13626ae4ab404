#include "platform/store/Prefs.h"

#include <map>
#include <variant>

namespace Prefs {
namespace {

std::map<std::string, std::variant<int, float, std::string>, std::less<>> values;

template <class T>
const T* Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Find<int>(key) ? *Find<int>(key) : fallback;
}
float GetFloat(std::string_view key, float fallback) {
    return Find<float>(key) ? *Find<float>(key) : fallback;
}
std::string GetString(std::string_view key, std::string_view fallback) {
    return Find<std::string>(key) ? *Find<std::string>(key) : std::string(fallback);
}
bool HasKey(std::string_view key) {
    return values.contains(key);
}
void SetInt(std::string_view key, int value) {
    values[std::string(key)] = value;
}
void SetFloat(std::string_view key, float value) {
    values[std::string(key)] = value;
}
void SetString(std::string_view key, std::string_view value) {
    values[std::string(key)] = std::string(value);
}
void DeleteKey(std::string_view key) {
    values.erase(std::string(key));
}
void DeleteAll() {
    values.clear();
}

}  // namespace Prefs

#pragma once

#include <optional>
#include <string>
#include <string_view>

// The preference store: everything that lasts until the next start, as integers, floats and texts by key.
// Reads and writes work on memory; Commit makes all changes since the last one durable together.
namespace Prefs {

// A key that is absent, or holds another type, reads as the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Loads the save in the folder, creating both if need be. Returns a line for the player when it cannot be used.
// Until a folder is open the store lives in memory only.
std::optional<std::string> Open(const std::string& folder);
const std::string& Folder();

// Called once a frame, never by the game's rules: all that one frame changed is stored together or not at all.
void Commit();

// Commits, lets go of the folder and forgets all values.
void Close();

}  // namespace Prefs

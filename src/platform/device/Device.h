#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the game asks of the machine it runs on.
namespace Device {

// The player's language as a lower-case ISO 639 code ("ja", "en", "ko", "zh", "id" ...); "en" when it is unknown.
std::string SystemLanguage();
// Stands in for the system's locale ("en_US", "zh-Hant", "ja_JP.UTF-8"). An empty one gives the system's back.
void SetLocale(std::string_view locale);

// The decimal mark of the player's number format, "." or ",": what numbers on screen are written with.
char DecimalSeparator();

// Shows an http or https page in the player's browser; anything else is refused.
bool OpenUrl(const std::string& url);

// One short buzz, on a device that can.
void Vibrate();
void KeepScreenAwake(bool awake);

// Where the save lives unless the player names another folder; empty if the player has no home folder.
std::string DefaultSaveFolder();

// A headless device touches nothing outside the process: links are noted down in place of being opened.
void SetHeadless(bool headless);
std::vector<std::string> TakeOpenedLinks();

}  // namespace Device

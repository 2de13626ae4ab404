/*
 * Asks SDL, the C++ locale and the environment about the player's language, number format and save
 * folder, and opens links, buzzes and holds off the screen saver. Those last three check
 * isHeadless first: links then go to openedLinks, which TakeOpenedLinks hands over and empties,
 * and the other two do nothing. A locale given to SetLocale goes before the system's.
 */
#include "platform/device/Device.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/core/Log.h"

namespace Device {
namespace {

constexpr const char* kFallbackLanguage = "en";
constexpr const char* kSaveFolderName = "threnmoor";
constexpr const char* kLinkOpener = "xdg-open";
constexpr float kBuzzStrength = 0.7f;
constexpr Uint32 kBuzzMilliseconds = 300;

bool isHeadless = false;
std::string chosenLocale;
std::vector<std::string> openedLinks;

std::string SystemLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Copied into a string before the list that owns the text is freed.
    const std::string first = locales && locales->language ? locales->language : "";
    SDL_free(locales);
    return first;
}

bool IsWebLink(std::string_view url) {
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' '; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

// SDL_OpenURL would do, but it waits for the opener, and on some desktops that lasts as long as the browser.
bool LaunchBrowser(std::string url) {
    std::string opener = kLinkOpener;
    // The array takes writable pointers, hence the local copies. The link is a single argument,
    // and no shell parses it.
    char* const arguments[] = {opener.data(), url.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, kLinkOpener, nullptr, nullptr, arguments, environ)) {
        Log::Warning("cannot open {}: {}: {}", url, kLinkOpener, std::strerror(error));
        return false;
    }
    // A child that nobody waits for stays behind as a zombie when it ends. The thread waits in
    // place of the game, and copies the process id because this function returns first.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

SDL_Haptic* OpenVibrator() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* vibrator = SDL_HapticOpen(0);
    return vibrator && SDL_HapticRumbleInit(vibrator) == 0 ? vibrator : nullptr;
}

// The XDG rules say to ignore a relative path.
const char* AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : nullptr;
}

}  // namespace

std::string SystemLanguage() {
    const std::string locale = chosenLocale.empty() ? SystemLocale() : chosenLocale;
    // Drops region, script and encoding: "zh-Hant" becomes "zh" and "ja_JP.UTF-8" becomes "ja".
    std::string language = locale.substr(0, locale.find_first_of("_-.@"));
    for (char& c : language) c = static_cast<char>(SDL_tolower(c));
    if (language == "in") return "id";  // Older phones still use Indonesian's former code.
    // Names such as "C" or "POSIX", and an empty locale, have the wrong length and give the
    // fallback.
    return language.size() == 2 || language.size() == 3 ? language : kFallbackLanguage;
}

void SetLocale(std::string_view locale) {
    chosenLocale = locale;
}

char DecimalSeparator() {
    // Worked out once, so a number format changed during the run is not noticed.
    static const char mark = [] {
        try {
            const char local = std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
            return local == ',' ? ',' : '.';
        } catch (const std::runtime_error&) {
            return '.';  // the system names a number format that is not installed
        }
    }();
    return mark;
}

bool OpenUrl(const std::string& url) {
    if (!IsWebLink(url)) {
        Log::Warning("refused to open a link that is not a web address");
        return false;
    }
    if (!isHeadless) return LaunchBrowser(url);
    openedLinks.push_back(url);
    return true;
}

void Vibrate() {
    if (isHeadless) return;
    // Opened at the first buzz that is not headless. A failure is kept as well, so a vibrator
    // connected later is not found.
    static SDL_Haptic* const vibrator = OpenVibrator();
    if (vibrator) SDL_HapticRumblePlay(vibrator, kBuzzStrength, kBuzzMilliseconds);
}

void KeepScreenAwake(bool awake) {
    if (isHeadless) return;
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

std::string DefaultSaveFolder() {
    if (const char* data = AbsolutePathIn("XDG_DATA_HOME")) return std::string(data) + "/" + kSaveFolderName;
    if (const char* home = AbsolutePathIn("HOME")) return std::string(home) + "/.local/share/" + kSaveFolderName;
    return {};
}

void SetHeadless(bool headless) {
    isHeadless = headless;
}

std::vector<std::string> TakeOpenedLinks() {
    return std::exchange(openedLinks, {});
}

}  // namespace Device

/*
 * Saves the screen as a picture when the space key goes down.
 */
#include "home/share/ScreenShot.h"

#include <fmt/format.h>

#include "platform/device/Clock.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/store/Prefs.h"

// Fields run from year to second and are padded with zeros, so names sort in order of time.
std::string ScreenShot::FileName(Clock::Time local) {
    const Clock::Civil c = Clock::ToCivil(local);
    return fmt::format("{:04}-{:02}-{:02}-{:02}-{:02}-{:02}.png", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

void ScreenShot::OnUpdate() {
    if (Input::WasKeyPressed(Input::Key::Space)) Screen::Capture(Prefs::Folder() + "/" + FileName(Clock::LocalNow()));
}

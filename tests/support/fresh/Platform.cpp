// What a test may leave behind in the platform layer: the scene, the save, the clocks, the device and the screen.
#include "platform/app/App.h"
#include "platform/app/FrameLoop.h"
#include "platform/audio/Audio.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/device/Review.h"
#include "platform/render/Screen.h"
#include "platform/scene/Time.h"
#include "platform/web/Web.h"
#include "support/Fresh.h"

namespace {

// The settings that the program starts with, read before the first test.
struct Start {
    glm::ivec2 window = Screen::WindowSize();
    bool muted = Audio::IsMuted();
    float musicVolume = Audio::MusicVolume();
};

void Reset() {
    static const Start start;
    FrameLoop::Shutdown();  // the scene, and the save with all its values
    Time::Reset();
    Screen::Resize(start.window.x, start.window.y);
    Screen::PendingCaptures().clear();
    Audio::StopMusic();
    Audio::SetMuted(start.muted);
    Audio::SetMusicVolume(start.musicVolume);
    Clock::UseSystemClock();
    Device::SetLocale("");
    Device::SetHeadless(false);
    Device::TakeOpenedLinks();
    Review::SetStoreAvailable(true);
    Web::SetOffline(false);
    App::Reset();
    // The game's stream as it starts; the cosmetic one, which cannot change the game, may differ.
    Random::Seed(0);
}

[[maybe_unused]] const bool added = Fresh::Add(Fresh::Layer::Platform, Reset);

}  // namespace

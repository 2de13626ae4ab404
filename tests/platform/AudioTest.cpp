/*
 * Checks the mixer by its actual output, the limiter by its samples, and the behaviour without a
 * sound device. The first test has SDL write the mix to a file and reads it back as stereo floats.
 * The limiter is tested directly on generated waves, loud and then quiet, with one instance so
 * that its state carries over.
 */
#include "platform/audio/Audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/audio/Limiter.h"
#include "platform/core/Log.h"
#include "support/TempFolder.h"

namespace {

constexpr std::uint32_t kRate = 44100;

template <class... Fields>
std::string Bytes(Fields... fields) {
    // Joins the fields as they lie in memory, so each type sets its width: a uint16_t gives two
    // bytes, an int literal such as 16 gives four. WAV is little-endian, so this needs a
    // little-endian machine.
    return (std::string(reinterpret_cast<const char*>(&fields), sizeof fields) + ...);
}

// A stereo clip that holds one level on each side, so that the two sides of the mix tell what was playing.
std::string SteadyWav(std::int16_t left, std::int16_t right, std::uint32_t frames) {
    const std::uint16_t pcm = 1, channels = 2, frameBytes = 4, bits = 16;
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    std::string wav = "RIFF" + Bytes(36 + frames * frameBytes) + "WAVEfmt " +
                      Bytes(16, pcm, channels, kRate, kRate * frameBytes, frameBytes, bits) + "data" +
                      Bytes(frames * frameBytes);
    for (std::uint32_t frame = 0; frame < frames; ++frame) wav += Bytes(left, right);
    return wav;
}

TEST(Audio, AShowerOfCoinsNeitherClipsNorCutsOffAFanfare) {
    const std::uint32_t fanfareFrames = kRate / 2;
    const TempFolder folder;
    // The fanfare sounds only on the left and the coins only on the right, so a left sample above
    // zero can come only from the fanfare.
    folder.Write("fanfare.wav", SteadyWav(8000, 0, fanfareFrames));
    folder.Write("coin.wav", SteadyWav(0, 20000, kRate / 10));
    // The driver and its file must be set before Open, which is when SDL reads them.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", folder.File("mix").c_str(), 1);
    ASSERT_TRUE(Audio::Open());
    Audio::PlayEffect(folder.File("fanfare.wav"), 1);
    for (int coin = 0; coin < 100; ++coin) Audio::PlayEffect(folder.File("coin.wav"), 1);
    while (Audio::EffectsSounding() > 0) usleep(1000);
    // Closing comes before reading, so that the file is complete.
    Audio::Close();

    const std::string bytes = folder.Read("mix");
    std::vector<float> mix(bytes.size() / sizeof(float));
    std::memcpy(mix.data(), bytes.data(), mix.size() * sizeof(float));
    std::uint32_t fanfareHeard = 0;
    // Samples alternate left and right, so steps of two visit the left side only. Half a second at
    // 44100 is 22050 frames, and a fanfare cut off by the coins would give fewer.
    for (std::size_t left = 0; left < mix.size(); left += 2) fanfareHeard += mix[left] > 0;
    EXPECT_EQ(fanfareHeard, fanfareFrames);
    // A hundred coins at about 0.6 each add up far beyond full scale; the peak has to sit at the
    // ceiling, neither above it nor much below.
    EXPECT_NEAR(std::ranges::max(mix), Limiter::kCeiling, 0.001f);
}

TEST(Audio, TheLimiterKeepsTheShapeOfALoudWaveAndThenLetsGo) {
    std::vector<float> wave(2 * kRate);
    // i / 2 gives both sides of a frame the same value, and the factor 3 puts the peaks at three
    // times full scale.
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = 3 * std::sin(static_cast<float>(i / 2) * 0.1f);
    std::vector<float> limited = wave;
    Limiter limiter;
    limiter.Process(limited);
    // The first 100 samples are left for the gain to settle. After that the wave is only scaled,
    // peaks of 3 landing on the ceiling; clipping would flatten them and fail here.
    for (std::size_t i = 100; i < wave.size(); ++i) ASSERT_NEAR(limited[i], wave[i] * Limiter::kCeiling / 3, 0.01f);

    std::vector<float> quiet(2 * kRate, 0.5f);
    // The same limiter is still turned down from the loud wave. By the end of this second its gain
    // must be exactly 1 again, leaving 0.5 untouched.
    limiter.Process(quiet);
    EXPECT_EQ(quiet.back(), 0.5f);
}

TEST(Audio, WithoutADeviceThereIsOneWarningAndPlayGoesOn) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const int warnings = Log::Count(Log::Level::Warning);
    EXPECT_FALSE(Audio::Open());
    Audio::PlayMusic("missing.ogg");
    Audio::PlayEffect("missing.wav", 1);
    EXPECT_EQ(Audio::CurrentMusic(), "missing.ogg");
    // One warning covers the failed Open and both plays. The music's name is still kept, so code
    // that asks what is playing gets the same answer as with a device.
    EXPECT_EQ(Log::Count(Log::Level::Warning), warnings + 1);
    Audio::Close();
}

}  // namespace

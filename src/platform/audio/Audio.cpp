/*
 * Keeps one music track and a cache of loaded effect clips on SDL_mixer, and passes the finished
 * mix through the limiter. Open sets up the device, and Close frees the clips and the device
 * again. PlayEffect loads a clip on first use, picks a channel and tags it with the clip's group,
 * which is how the oldest copy is found later.
 */
#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/audio/Limiter.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace Audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 64;
constexpr int kCopiesPerClip = 6;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

struct Effect {
    Mix_Chunk* chunk = nullptr;  // None if the file could not be read, which is reported once.
    int group = 0;               // Tags the channels that play it.
};

bool isOpen = false;
bool isMuted = false;
std::string musicPath;
float musicVolume = 1;
Mix_Music* music = nullptr;
std::unordered_map<std::string, Effect> effects;
Limiter limiter;  // Used by the mixer's thread only.

// Rounds up, so a faint volume such as 0.001 (0.128 of 128) gives 1 and not silence; zero and
// below give 0.
int MixerVolume(float volume) {
    return volume > 0 ? static_cast<int>(std::ceil(std::min(volume, 1.0f) * MIX_MAX_VOLUME)) : 0;
}

void ApplyMusicVolume() {
    if (isOpen) Mix_VolumeMusic(isMuted ? 0 : MixerVolume(musicVolume));
}

// The cast holds because Open lets the device make no change of format. A buffer of 1024 stereo
// frames is 8192 bytes, hence 2048 samples.
void Limit(void*, Uint8* stream, int bytes) {
    limiter.Process({reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

const Effect& LoadEffect(const std::string& path) {
    const auto [entry, isNew] = effects.try_emplace(path);
    Effect& effect = entry->second;
    if (isNew) {
        // try_emplace has already added the entry, so groups count from 1 and no two cached clips
        // share one. A failed load stays cached with its null chunk and is not tried again.
        effect = {Mix_LoadWAV(Resources::Locate(path).c_str()), static_cast<int>(effects.size())};
        if (!effect.chunk) Log::Warning("cannot play {}: {}", path, Mix_GetError());
    }
    return effect;
}

// A free channel, or the oldest copy of a clip that already has its share; -1 if there is neither.
int ChannelFor(const Effect& effect) {
    int copies = 0;
    int free = -1;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!Mix_Playing(channel)) {
            free = channel;
        } else if (Mix_GetChunk(channel) == effect.chunk) {
            ++copies;
        }
    }
    // With five copies sounding a sixth takes a free channel; with six the oldest gives way. If
    // all channels are busy with other clips this is -1, and the caller drops the sound.
    return copies < kCopiesPerClip ? free : Mix_GroupOldest(effect.group);
}

}  // namespace

bool Open() {
    if (isOpen) return true;
    // Mixing in floats leaves the limiter the true sum to work on.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
        Log::Warning("no sound device, playing without sound: {}", Mix_GetError());
        return false;
    }
    isOpen = true;
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(Limit, nullptr);
    ApplyMusicVolume();
    return true;
}

void Close() {
    StopMusic();
    if (!isOpen) return;
    for (const auto& [path, effect] : effects) Mix_FreeChunk(effect.chunk);
    effects.clear();
    // The music and the chunks belong to the mixer, so they are freed above, while it is still
    // open.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    isOpen = false;
}

void SetMuted(bool muted) {
    isMuted = muted;
    ApplyMusicVolume();
    // Effects are cut off for good, unlike the music, and PlayEffect starts no more until the
    // sound is back on.
    if (isOpen && muted) Mix_HaltChannel(kEveryChannel);
}

bool IsMuted() {
    return isMuted;
}

void PlayMusic(const std::string& path) {
    if (isOpen) {
        Mix_FreeMusic(music);
        music = Mix_LoadMUS(Resources::Locate(path).c_str());
        if (!music || Mix_PlayMusic(music, kForever) != 0) Log::Warning("cannot play {}: {}", path, Mix_GetError());
    }
    // Recorded even if the clip failed to load, so CurrentMusic tells what was asked for, not what
    // sounds.
    musicPath = path;
}

void StopMusic() {
    musicPath.clear();
    if (music) Mix_FreeMusic(music);
    music = nullptr;
}

void PauseMusic(bool paused) {
    if (!isOpen) return;
    if (paused) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

const std::string& CurrentMusic() {
    return musicPath;
}

void SetMusicVolume(float volume) {
    musicVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyMusicVolume();
}

float MusicVolume() {
    return musicVolume;
}

void PlayEffect(const std::string& path, float volume) {
    if (!isOpen || isMuted || MixerVolume(volume) == 0) return;
    const Effect& effect = LoadEffect(path);
    const int channel = effect.chunk ? ChannelFor(effect) : -1;
    if (channel < 0) return;
    // Replaces the tag left by the channel's previous clip, so that the group matches the chunk
    // that ChannelFor counts.
    Mix_GroupChannel(channel, effect.group);
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, effect.chunk, 0);
}

int EffectsSounding() {
    return isOpen ? Mix_Playing(kEveryChannel) : 0;
}

}  // namespace Audio

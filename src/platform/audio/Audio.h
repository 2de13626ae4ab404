#pragma once

#include <string>

// One music player and any number of overlapping effects. Clips are named by their resource path
// ("sounds/music/home.ogg") and read when first played. Volumes run from 0 to 1.
namespace Audio {

// Until the device is open, and for good if there is none (one warning), nothing sounds and no file is read;
// the music player still remembers its clip and volume.
bool Open();
void Close();

// The sound switch. Muted music runs on unheard.
void SetMuted(bool muted);
bool IsMuted();

// Music starts from its beginning and loops without a gap. It outlives scenes.
void PlayMusic(const std::string& path);
void StopMusic();
void PauseMusic(bool paused);
// Empty when stopped.
const std::string& CurrentMusic();
void SetMusicVolume(float volume);
float MusicVolume();

// Plays over whatever is sounding. A clip played in a flood replaces its own oldest copy, never another clip.
void PlayEffect(const std::string& path, float volume);
int EffectsSounding();

}  // namespace Audio

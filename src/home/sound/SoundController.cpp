/*
 * Plays music and effects at the saved volumes and keeps the sound switch. OnCreate reads the save
 * and picks the scene's music; later changes of music either fade through the SoundUpData routine
 * or cut at once. One named routine does the fading, and bgmChangeFlg_ tells it whether new music
 * follows the silence. The switch, the volumes and the list of played effects are shared beyond a
 * single controller.
 */
#include "home/sound/SoundController.h"

#include <fmt/format.h>

#include <deque>

#include "home/sound/Clip.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/SceneNames.h"

namespace {

constexpr float kRepeatBlockSeconds = 0.05f;
constexpr float kFadeStepSeconds = 0.01f;
constexpr float kFadePerSecond = 1;
constexpr std::size_t kPlayedKept = 4096;
constexpr const char* kFadeRoutine = "SoundUpData";
constexpr const char* kOn = "On";
constexpr const char* kOff = "Off";

// Belongs to the file and not to a controller, so the numbers survive a change of scene until
// TakePlayed empties the list.
std::deque<int> played;

float SavedVolume(std::string_view key) {
    return Saved::Volume(key) / Saved::kFullVolume;
}

bool InBattle() {
    return Scene::Name() == SceneName::Battle;
}

// Outside the battle the slot is ignored. In it, Dungeon, None and any unlisted number give the
// dungeon music.
const char* MusicOf(int slot) {
    if (!InBattle()) return Clip::HomeMusic;
    switch (slot) {
        case Bgm::Boss: return Clip::BossMusic;
        case Bgm::MarkedBoss: return Clip::MarkedBossMusic;
        case Bgm::LimitBreak: return Clip::BurstMusic;
        case Bgm::Arena: return Clip::ArenaMusic;
        case Bgm::ArenaBoss: return Clip::ArenaBossMusic;
        default: return Clip::DungeonMusic;
    }
}

}  // namespace

void SoundController::OnCreate() {
    setUp_ = Prefs::HasKey(Key::GameDataInstance);
    if (!setUp_) return;
    SetSound(Prefs::GetString(Key::Sound, kOn) == kOn);
    // The home music runs on when the home scene is loaded again.
    if (InBattle() || Audio::CurrentMusic() != Clip::HomeMusic) PlayMusic(MusicOf(GetDungeonBGM()));
    // Needed when the home music ran on, since PlayMusic, which also sets the volume, was then
    // skipped.
    ApplySavedVolumes();
}

void SoundController::SoundPlay(int audioNum) {
    // Only the latest number is blocked: 10, 10 in quick succession plays once, but 10, 14, 10
    // plays three times.
    if (!setUp_ || !GlobalParam::audioFlg || audioNum == lastPlayAudiNum_) return;
    lastPlayAudiNum_ = audioNum;
    Invoke("SoundPlayFlgDown", kRepeatBlockSeconds, [this] { lastPlayAudiNum_ = -1; });
    PlayClip(fmt::format("sounds/effects/{}.wav", audioNum));
    played.push_back(audioNum);
    if (played.size() > kPlayedKept) played.pop_front();
}

void SoundController::CallBGMChange(int bgmType) {
    if (bgmType == bgmType_) return;
    bgmType_ = bgmType;
    bgmChangeFlg_ = true;
    StartFade();
}

void SoundController::CallBGMStop() {
    StartFade();
}

void SoundController::SwichtBGMC(int bgmType) {
    // A fade left running would take the new music down with it.
    StopRoutine(kFadeRoutine);
    bgmChangeFlg_ = false;
    bgmType_ = bgmType;
    if (setUp_) PlayMusic(MusicOf(bgmType));
}

int SoundController::GetDungeonBGM() {
    return GlobalParam::togijyouFlg || GlobalParam::ferverDungeonFlg ? Bgm::Arena : Bgm::Dungeon;
}

// Ends a running fade first, as two at once would bring the volume down twice as fast.
void SoundController::StartFade() {
    StopRoutine(kFadeRoutine);
    if (setUp_) StartRoutine(kFadeRoutine, SoundUpData());
}

Routine SoundController::SoundUpData() {
    while (Audio::MusicVolume() > 0) {
        co_await WaitSeconds(kFadeStepSeconds);
        // Lowers the volume by the frame's time, so at one pass a frame a fade from 0.6 takes
        // about 0.6 seconds.
        Audio::SetMusicVolume(Audio::MusicVolume() - Time::Delta() * kFadePerSecond);
    }
    if (bgmChangeFlg_) PlayMusic(MusicOf(bgmType_));
    bgmChangeFlg_ = false;
}

void SoundController::SoundSwich() {
    SetSound(!GlobalParam::audioFlg);
}

// Keeps the flag, the player's mute and the saved value in step. The flag stops SoundPlay, while
// PlayClip does not look at it and relies on the mute.
void SoundController::SetSound(bool on) {
    GlobalParam::audioFlg = on;
    Audio::SetMuted(!on);
    Prefs::SetString(Key::Sound, on ? kOn : kOff);
    if (showSoundButton) showSoundButton(on);
}

void SoundController::ApplySavedVolumes() {
    Audio::SetMusicVolume(SavedVolume(Key::BGMVol));
}

void SoundController::PlayClip(const std::string& clip) {
    Audio::PlayEffect(clip, SavedVolume(Key::SEVol));
}

void SoundController::PlayMusic(const std::string& clip) {
    Audio::PlayMusic(clip);
    // A finished fade leaves the volume at zero, so it is set again or the new music would be
    // silent.
    Audio::SetMusicVolume(SavedVolume(Key::BGMVol));
}

std::vector<int> SoundController::TakePlayed() {
    std::vector<int> numbers(played.begin(), played.end());
    played.clear();
    return numbers;
}

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "home/sound/Sfx.h"
#include "platform/scene/Behaviour.h"

// The music slots of the battle. Everywhere else slot 0 is the home music.
namespace Bgm {
enum Slot : int { None = -1, Dungeon = 0, Boss = 1, MarkedBoss = 2, LimitBreak = 3, Arena = 5, ArenaBoss = 6 };
}  // namespace Bgm

// A scene's sound service: it starts the scene's music, plays effects by number, and applies the saved volumes and
// the sound switch. The music player itself outlives the scene. Until there is a save the service stays silent.
class SoundController : public Behaviour {
public:
    // Set by the scene that has a sound button; called on creation and at each switch.
    std::function<void(bool on)> showSoundButton;

    CreationOrder Order() const override { return CreationOrder::Service; }

    // Plays an Sfx over whatever is sounding. The one played last cannot repeat for a moment of game time.
    void SoundPlay(int audioNum);

    // Fades over to another Bgm slot; fades out; cuts to a slot at once.
    void CallBGMChange(int bgmType);
    void CallBGMStop();
    void SwichtBGMC(int bgmType);
    // The slot of the current run outside its boss room.
    static int GetDungeonBGM();

    // The sound button.
    void SoundSwich();
    // For the settings window, once it has stored a volume.
    static void ApplySavedVolumes();

    // These play a Clip at the saved volume and need no service: the opening story has none.
    static void PlayClip(const std::string& clip);
    static void PlayMusic(const std::string& clip);

    // The effect numbers played since the last call, oldest first; of a great many, only the latest.
    static std::vector<int> TakePlayed();

protected:
    void OnCreate() override;

private:
    void SetSound(bool on);
    void StartFade();
    Routine SoundUpData();

    bool setUp_ = false;
    int lastPlayAudiNum_ = -1;
    int bgmType_ = Bgm::None;
    bool bgmChangeFlg_ = false;  // The running fade leads over to bgmType_, not into silence.
};

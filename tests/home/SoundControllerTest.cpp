/*
 * Tests the sound service alone, in scenes that hold nothing else, by reading which effects were
 * played and which clip and volume the audio layer reports. Enter builds such a scene and returns
 * its service, and Pass then moves time forward frame by frame so that fades and delays can run.
 * The list of played effects, the preferences, the audio state and the game globals outlive a
 * scene, so the tests drain or reset what they touch.
 */
#include "home/sound/SoundController.h"

#include <gtest/gtest.h>

#include "home/sound/Clip.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/store/Prefs.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"

namespace {

class SoundControllerTest : public testing::Test {
protected:
    void SetUp() override {
        Prefs::DeleteAll();
        // Marks the preferences as holding a save; without one the service stays silent, as the
        // last test shows.
        Prefs::SetInt(Key::GameDataInstance, 1);
        Prefs::SetFloat(Key::BGMVol, 80);
        // The list is static, so effects left over from an earlier test are dropped here.
        SoundController::TakePlayed();
    }
    void TearDown() override { Scene::Clear(); }

    // A scene with nothing in it but the service.
    SoundController& Enter(const std::string& scene) {
        Scene::Register(scene, [] { GameObject::Create("Sound").Add<SoundController>(); });
        Scene::Load(scene);
        Scene::ApplyPendingLoad();
        return *Scene::Find("Sound")->Get<SoundController>();
    }

    static void Pass(float seconds) {
        constexpr float kFrame = 0.02f;
        // Rounds to whole frames, 0.4 seconds being 20, because plain truncation could lose a
        // frame to float error. Time moves before the calls and routines run, so they see the new
        // time.
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            Time::Advance(kFrame);
            Scheduler::Get().RunCalls();
            Scheduler::Get().RunRoutines(false);
        }
    }
};

TEST_F(SoundControllerTest, OnlyTheLastEffectIsKeptFromRepeatingAndOnlyForAMomentOfGameTime) {
    SoundController& sound = Enter("Battle");
    for (const int effect : {39, 39, 14, 39}) sound.SoundPlay(effect);
    // The second 39 repeats the last effect and is dropped. The fourth is heard because 14 has
    // become the last one by then.
    EXPECT_EQ(SoundController::TakePlayed(), (std::vector{39, 14, 39}));

    Time::SetScale(0);
    // At scale 0 this second adds no game time, so the 39 after it is still held back. The 0.1
    // seconds at scale 1 are enough to let the next one through.
    Pass(1);
    sound.SoundPlay(39);
    Time::SetScale(1);
    Pass(0.1f);
    sound.SoundPlay(39);
    EXPECT_EQ(SoundController::TakePlayed(), std::vector{39});
}

TEST_F(SoundControllerTest, EachSceneAndModeHasItsMusicAtTheSavedVolume) {
    Enter("Battle").CallBGMStop();
    Pass(1);
    EXPECT_EQ(Audio::CurrentMusic(), Clip::DungeonMusic);
    // Stopping fades the volume to nothing but leaves the clip's name in place; entering Home must
    // bring the volume back as well as change the clip.
    EXPECT_EQ(Audio::MusicVolume(), 0);
    Enter("Home");
    EXPECT_EQ(Audio::CurrentMusic(), Clip::HomeMusic);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.8f);
    GlobalParam::ferverDungeonFlg = true;
    Enter("Battle");
    // The mode is read while the scene loads, so the flag can be cleared before the check, and
    // later tests do not inherit it.
    GlobalParam::ferverDungeonFlg = false;
    EXPECT_EQ(Audio::CurrentMusic(), Clip::ArenaMusic);
}

TEST_F(SoundControllerTest, MusicFadesOverToAnotherSlotButNotToItsOwn) {
    SoundController& sound = Enter("Battle");
    sound.CallBGMChange(Bgm::Boss);
    Pass(0.4f);
    EXPECT_EQ(Audio::CurrentMusic(), Clip::DungeonMusic);
    // Halfway through the fade the old clip still plays at half of 0.8; the margin allows for a
    // frame or two.
    EXPECT_NEAR(Audio::MusicVolume(), 0.4f, 0.03f);
    Pass(0.5f);
    EXPECT_EQ(Audio::CurrentMusic(), Clip::BossMusic);
    // Boss is already playing, so no fade may start: one would show here as about 0.4 instead of
    // 0.8.
    sound.CallBGMChange(Bgm::Boss);
    Pass(0.4f);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.8f);
}

TEST_F(SoundControllerTest, ABurstDuringAFadeIsHeard) {
    SoundController& sound = Enter("Battle");
    sound.CallBGMStop();
    Pass(0.2f);
    // The fade out is still running. It must not go on lowering the new clip, which would end up
    // silent instead of at 0.8.
    sound.SwichtBGMC(Bgm::LimitBreak);
    Pass(2);
    EXPECT_EQ(Audio::CurrentMusic(), Clip::BurstMusic);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.8f);
}

TEST_F(SoundControllerTest, TheSwitchSilencesEverythingAndIsRemembered) {
    Enter("Home").SoundSwich();
    EXPECT_EQ(Prefs::GetString(Key::Sound), "Off");
    SoundController& sound = Enter("Battle");
    EXPECT_TRUE(Audio::IsMuted());
    sound.SoundPlay(Sfx::Button);
    sound.SoundSwich();
    sound.SoundPlay(Sfx::Close);
    EXPECT_FALSE(Audio::IsMuted());
    // The effect asked for while muted is dropped, not saved for later, so only Close is heard.
    EXPECT_EQ(SoundController::TakePlayed(), std::vector<int>{Sfx::Close});
}

TEST_F(SoundControllerTest, BeforeThereIsASaveNothingPlays) {
    Prefs::DeleteAll();
    // Music outlives the scenes, so a clip from an earlier test has to be stopped for the empty
    // name below to mean anything.
    Audio::StopMusic();
    Enter("Home").SoundPlay(Sfx::Button);
    EXPECT_EQ(Audio::CurrentMusic(), "");
    EXPECT_TRUE(SoundController::TakePlayed().empty());
}

}  // namespace

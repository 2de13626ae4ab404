#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

class GameObject;

// An animation: a timeline of changes, each from one value to another. It plays at once, dies with its object, and is
// gone when it has ended unless it is kept.
//
//     Tween::On(window).Scale(0.8f, 1, 0.2f, Ease::OutBack).Fade(0, 1, 0.1f).Then(1.5f).Fade(1, 0, 0.3f).Unscaled();
class Tween final : public Tracked {
public:
    static Tween& On(GameObject& owner);

    // Changes that follow one another here run side by side. Then() starts the next group when all so far have ended
    // and `pause` has passed; At() starts it at a given second. Target() makes it change another object.
    Tween& Then(float pause = 0);
    Tween& At(float second);
    Tween& Target(GameObject& object);

    Tween& Move(Vec3 from, Vec3 to, float seconds, Ease ease = Ease::OutQuad);
    Tween& MoveX(float from, float to, float seconds, Ease ease = Ease::OutQuad);
    Tween& MoveY(float from, float to, float seconds, Ease ease = Ease::OutQuad);
    Tween& Scale(Vec3 from, Vec3 to, float seconds, Ease ease = Ease::OutQuad);
    Tween& Scale(float from, float to, float seconds, Ease ease = Ease::OutQuad);
    // In degrees: about all three axes, or in the plane of the screen.
    Tween& Rotate(Vec3 from, Vec3 to, float seconds, Ease ease = Ease::OutQuad);
    Tween& Spin(float from, float to, float seconds, Ease ease = Ease::Linear);
    Tween& Fade(float from, float to, float seconds, Ease ease = Ease::OutQuad);
    Tween& Value(double from, double to, float seconds, Ease ease, std::function<void(double)> apply);
    // Rattles about where the object stands now, `vibrato` times a second, and dies down. `randomness` is how many
    // degrees a swing may stray from going straight back.
    Tween& Shake(Vec3 strength, float seconds, int vibrato = 20, float randomness = 90);
    // Called when the timeline passes this point forwards.
    Tween& Call(std::function<void()> call);

    // Plays `count` times, or for ever; a yoyo plays every second time backwards.
    static constexpr int kForever = -1;
    Tween& Loops(int count);
    Tween& Yoyo(int count = kForever);
    // Runs on real time, so also while the time scale is 0.
    Tween& Unscaled();
    Tween& Id(std::string id);
    // Waits for Restart or Play, and stays when it has ended so that it can be played again.
    Tween& Keep();
    // Called on reaching the end forwards, and the beginning backwards.
    Tween& OnComplete(std::function<void()> call);
    Tween& OnRewound(std::function<void()> call);

    void Restart();
    void Rewind();
    void Play();
    void PlayBackwards();
    void Pause() { playing_ = false; }
    // Jumps to the end, with the calls on the way.
    void Complete();
    void Kill() { dead_ = true; }
    bool IsPlaying() const { return playing_ && !dead_; }

    // All tweens of an id, or of an object.
    static void Restart(std::string_view id);
    static void Rewind(std::string_view id);
    static void Kill(std::string_view id);
    static void KillOn(const GameObject& owner);

    // For the frame loop.
    static void AdvanceAll();

private:
    struct Change {
        float start;
        float seconds;
        Ease ease;
        std::function<void(float)> apply;  // Takes the eased progress.
    };
    struct Cue {
        float time;
        std::function<void()> call;
    };

    explicit Tween(GameObject& owner);
    static void ForId(std::string_view id, void (Tween::*action)());

    Tween& AddChange(float seconds, Ease ease, std::function<void(GameObject&, float)> apply);
    void Advance(float seconds);
    void Seek(float time);
    bool IsOver() const;

    Handle<GameObject> owner_;
    Handle<GameObject> target_;
    std::vector<Change> changes_;
    std::vector<Cue> cues_;
    std::function<void()> onComplete_;
    std::function<void()> onRewound_;
    std::string id_;
    float groupStart_ = 0;
    float length_ = 0;
    float time_ = 0;
    int loops_ = 1;
    int loopsDone_ = 0;
    int run_ = 0;  // Rises when the tween is steered, which a callback may do in the middle of a step.
    bool yoyo_ = false;
    bool backwards_ = false;
    bool primed_ = false;
    bool fresh_ = true;  // Nothing of this pass has played, not even its second 0.
    bool playing_ = true;
    bool unscaled_ = false;
    bool kept_ = false;
    bool dead_ = false;
};

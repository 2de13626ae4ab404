/*
 * Checks the order in which scenes, behaviours, delayed calls and routines run. Probes and
 * routines append words to one shared string, so a single comparison settles both what ran and in
 * which order; the fixture clears it before each test. Frames and Seconds drive the scene by hand,
 * and nothing moves between those calls except what is done at once, such as the first stretch of
 * a routine.
 */
#include "support/SceneTest.h"

namespace {

std::string trace;

class Probe : public Behaviour {
public:
    explicit Probe(std::string name, CreationOrder order = CreationOrder::Rest)
        : name_(std::move(name)), order_(order) {}

    std::function<void()> eachFrame;
    int physicsSteps = 0;

    CreationOrder Order() const override { return order_; }
    void OnCreate() override { trace += name_ + ".create "; }
    void OnStart() override { trace += name_ + ".start "; }
    void OnUpdate() override {
        trace += name_ + ".update ";
        if (eachFrame) eachFrame();
    }
    void OnPhysicsStep() override { ++physicsSteps; }

private:
    std::string name_;
    CreationOrder order_;
};

Probe& AddProbe(const std::string& name, Component::CreationOrder order = Component::CreationOrder::Rest) {
    return GameObject::Create(name).Add<Probe>(name, order);
}

// Counts before its first wait, so after n finished waits the counter stands at n + 1.
Routine Count(int& counter, Wait wait) {
    for (;;) {
        ++counter;
        co_await wait;
    }
}

// The word is taken by value: it must live in the coroutine's frame, as the caller's temporary may
// be gone when the routine resumes.
Routine Say(std::string word) {
    co_await NextFrame();
    trace += word;
}

Routine SayBoth() {
    trace += "begin ";
    co_await Say("one ");
    co_await Say("two ");
    co_await EndOfFrame();
    trace += "end ";
}

Routine StopItself(Behaviour& owner) {
    co_await NextFrame();
    // Stopping a routine from inside does not cut it short at once. It runs on to its next
    // co_await and is not resumed after that.
    owner.StopRoutine("self");
    trace += "goes on ";
    co_await NextFrame();
    trace += "too far ";
}

class SceneRuntime : public SceneTest {
    void SetUp() override { trace.clear(); }
};

TEST_F(SceneRuntime, ASceneIsWiredThenCreatedInOrderThenStartedBeforeAnyUpdate) {
    Scene::Register("Probes", [] {
        AddProbe("rest");
        AddProbe("hidden").SetActive(false);
        AddProbe("hub", Component::CreationOrder::Hub);
        trace += "wired ";
    });
    Scene::Load("Probes");
    // Load only asks for the scene; the builder runs within the next frame.
    EXPECT_EQ(trace, "");
    Frames();
    // The hub is created and started first although it was built last, but updates follow the
    // order of building. The hidden probe is created and not started.
    EXPECT_EQ(trace, "wired hub.create rest.create hidden.create hub.start rest.start rest.update hub.update ");
}

TEST_F(SceneRuntime, AnInstanceIsCreatedAtOnceAndStartsOnceWhenFirstShown) {
    Probe& probe = Instantiate([]() -> Probe& { return AddProbe("a"); });
    probe.SetActive(false);
    Frames(2);
    EXPECT_EQ(trace, "a.create ");
    for (int i = 0; i < 2; ++i) {
        probe.SetActive(true);
        Frames();
        probe.SetActive(false);
    }
    // Two frames while hidden bring no start. The two showings bring one start and one update
    // each.
    EXPECT_EQ(trace, "a.create a.start a.update a.update ");
}

TEST_F(SceneRuntime, DestructionWaitsForTheEndOfTheFrameAndLeavesHandlesAbsent) {
    Probe& probe = AddProbe("a");
    const Handle<GameObject> child = probe.Object().AddChild();
    child->tag = "Coin";
    bool usableAfterDestroy = false;
    probe.eachFrame = [&] {
        probe.Object().Destroy();
        // Until the frame ends the child can still be reached through its handle, but searches
        // already pass over it.
        usableAfterDestroy = child && !Scene::FindWithTag("Coin");
    };
    Frames();
    EXPECT_TRUE(usableAfterDestroy);
    GameObject::Create();  // May take over the dead object's slot and address.
    EXPECT_FALSE(child);
}

TEST_F(SceneRuntime, TagSearchFindsShownObjectsInTheOrderOfTheTree) {
    GameObject& parent = GameObject::Create();
    GameObject& hidden = GameObject::Create();
    GameObject& last = GameObject::Create();
    GameObject& first = parent.AddChild();
    first.tag = last.tag = hidden.AddChild().tag = "Coin";
    hidden.SetActive(false);
    // `first` was created last, yet comes first because its parent stands earlier in the tree. The
    // child of the hidden object is left out although it was not hidden itself.
    EXPECT_EQ(Scene::FindAllWithTag("Coin"), (std::vector{&first, &last}));
}

TEST_F(SceneRuntime, ALoadKeepsTheTimeScaleAndKeptObjectsOnly) {
    Scene::Register("Empty", [] {});
    const Handle<GameObject> kept = GameObject::Create(), plain = GameObject::Create();
    kept->KeepAcrossScenes();
    Time::SetScale(2);
    Scene::Load("Empty");
    // The old scene is still there, since the load waits for the next frame.
    EXPECT_TRUE(plain);
    Frames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(plain);
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(SceneRuntime, AtTimeScaleZeroOnlyUpdatesAndRealWaitsGoOn) {
    Probe& probe = AddProbe("a");
    int calls = 0, scaled = 0, real = 0, updates = 0;
    probe.eachFrame = [&] { ++updates; };
    probe.Invoke("Call", 0, [&] { ++calls; });
    probe.StartRoutine(Count(scaled, WaitSeconds(0.25)));
    probe.StartRoutine(Count(real, WaitRealSeconds(0.25)));
    Time::SetScale(0);
    Seconds(1);
    // One second is 32 frames here. The real wait ends four times, which with the first count
    // makes 5, while the scaled one keeps its first count. Even a call with no delay waits for
    // time to move.
    EXPECT_EQ((std::array{updates, probe.physicsSteps, calls, scaled, real}), (std::array{32, 0, 0, 1, 5}));

    Time::SetScale(2);
    Seconds(1);
    // Two scaled seconds give about 100 steps, or 50 to the scaled second. Steps and frames do not
    // line up, hence the leeway of one.
    EXPECT_NEAR(probe.physicsSteps, 100, 1);
    // The scaled routine adds 2 / 0.25 = 8 to its 1, and the real one adds 4 to its 5.
    EXPECT_EQ((std::array{calls, scaled, real}), (std::array{1, 9, 9}));
}

TEST_F(SceneRuntime, DelayedCallsAreCancelledByNameOutliveHidingAndDieWithTheirObject) {
    auto& a = GameObject::Create().Add<Behaviour>();
    auto& b = GameObject::Create().Add<Behaviour>();
    auto& doomed = GameObject::Create().Add<Behaviour>();
    a.Invoke("Hit", 0.1f, [] { trace += "a1 "; });
    a.Invoke("Hit", 0.2f, [] { trace += "a2 "; });
    a.Invoke("Other", 0.3f, [] { trace += "other "; });
    b.Invoke("Hit", 0.2f, [] { trace += "b2 "; });
    b.Invoke("Hit", 0.1f, [] { trace += "b1 "; });
    doomed.Invoke("Hit", 0.1f, [] { trace += "doomed "; });
    // Cancels both of a's calls named "Hit" but leaves b's, which share the name.
    a.CancelInvoke("Hit");
    b.SetActive(false);
    doomed.Object().Destroy();
    Seconds(1);
    // Calls run by due time, not in the order of asking: b1 at 0.1, b2 at 0.2, other at 0.3.
    EXPECT_EQ(trace, "b1 b2 other ");
}

TEST_F(SceneRuntime, ADelayOfZeroRunsInTheNextFrame) {
    Probe& probe = AddProbe("a");
    long asked = 0, ran = 0;
    probe.eachFrame = [&] {
        if (!asked) probe.Invoke("Now", 0, [&] { ran = Time::Frame(); });
        // Zero means not asked yet, so this comes after the Invoke; set earlier, it would keep the
        // call from being made.
        if (!asked) asked = Time::Frame();
    };
    Frames(3);
    EXPECT_EQ(ran, asked + 1);
}

TEST_F(SceneRuntime, RoutinesRunAtOnceAndCanAwaitOneAnother) {
    GameObject::Create().Add<Behaviour>().StartRoutine(SayBoth());
    EXPECT_EQ(trace, "begin ");
    Frames();
    // When "one" is done, SayBoth goes straight on into the second Say, which waits for a frame of
    // its own.
    EXPECT_EQ(trace, "begin one ");
    Frames();
    // The end of the frame is still ahead when "two" is done, so "end" follows in the same frame.
    EXPECT_EQ(trace, "begin one two end ");
}

TEST_F(SceneRuntime, RoutinesStopByNameByIdByHidingAndFromWithin) {
    auto& owner = GameObject::Create().Add<Behaviour>();
    auto& hidden = GameObject::Create().Add<Behaviour>();
    int named = 0, byId = 0, untouched = 0, ofHidden = 0;
    owner.StartRoutine("named", Count(named, NextFrame()));
    const RoutineId id = owner.StartRoutine(Count(byId, NextFrame()));
    owner.StartRoutine(Count(untouched, NextFrame()));
    owner.StartRoutine("self", StopItself(owner));
    hidden.StartRoutine(Count(ofHidden, NextFrame()));
    owner.StopRoutine("named");
    owner.StopRoutine(id);
    hidden.SetActive(false);
    // Showing the object again does not bring back the routine that hiding stopped.
    hidden.SetActive(true);
    Frames(3);
    // Each routine counts once when started. Only the untouched one also counts in the three
    // frames, which makes 4.
    EXPECT_EQ((std::array{named, byId, untouched, ofHidden}), (std::array{1, 1, 4, 1}));
    EXPECT_EQ(trace, "goes on ");
}

}  // namespace

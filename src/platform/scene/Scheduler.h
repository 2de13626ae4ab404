#pragma once

#include <list>
#include <optional>

#include "platform/scene/Behaviour.h"

// Calls the behaviours: their hooks, their delayed calls and their routines. The frame loop says when.
class Scheduler {
public:
    static Scheduler& Get();

    // The phases of a frame.
    void RunStarts();
    void RunPhysicsHooks();
    void RunUpdates();
    void RunCalls();
    void RunRoutines(bool atFrameEnd);
    void RunSuspendHooks();
    void ForgetTheDead();

    // What Behaviour offers. No name means every name.
    void AddBehaviour(Behaviour& behaviour) { behaviours_.emplace_back(behaviour); }
    void QueueStart(Behaviour& behaviour) { starting_.emplace_back(behaviour); }
    void AddCall(Behaviour& owner, std::string name, float seconds, std::function<void()> call);
    void CancelCalls(const Behaviour& owner, std::optional<std::string_view> name);
    bool HasCall(const Behaviour& owner, std::string_view name) const;
    RoutineId AddRoutine(Behaviour& owner, std::string name, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Behaviour& owner, std::optional<std::string_view> name);

private:
    struct Call {
        Handle<Behaviour> owner;
        std::string name;
        double due;
        long frame;
        std::function<void()> run;
    };
    // A stopped routine loses its owner and is freed later, since it may be the one that is running.
    struct RunningRoutine {
        Handle<Behaviour> owner;
        std::string name;
        RoutineId id;
        Routine routine;
    };

    void RunOnShown(void (Behaviour::*hook)());
    static void Resume(RunningRoutine& running);

    std::vector<Handle<Behaviour>> behaviours_;
    std::vector<Handle<Behaviour>> starting_;
    std::list<Call> calls_;  // Earliest first.
    std::list<RunningRoutine> routines_;
    RoutineId lastRoutineId_ = 0;
};

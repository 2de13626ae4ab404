/*
 * Runs hooks, delayed calls and routines for behaviours that it refers to by handle. Game code may
 * add, cancel or stop work from within any of these, so the loops are built to bear changes to
 * their own lists. Stopped routines merely lose their owner, and ForgetTheDead removes what has
 * none; it must not be called from inside a hook, call or routine.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>

namespace {

bool IsPlaying(const Behaviour* behaviour) {
    return behaviour && behaviour->IsShown() && !behaviour->Object().IsDoomed();
}

}  // namespace

Scheduler& Scheduler::Get() {
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::RunStarts() {
    // OnStart may queue more starts, which run in this same phase. A behaviour that is hidden or
    // doomed at its turn is dropped without starting.
    while (!starting_.empty()) {
        for (Behaviour* behaviour : std::exchange(starting_, {})) {
            if (IsPlaying(behaviour) && !std::exchange(behaviour->started_, true)) behaviour->OnStart();
        }
    }
}

void Scheduler::RunOnShown(void (Behaviour::*hook)()) {
    RunStarts();
    // The count is taken once, so behaviours added by a hook wait for the next pass. The index
    // stays valid if the vector grows.
    for (size_t i = 0, count = behaviours_.size(); i < count; ++i) {
        Behaviour* behaviour = behaviours_[i];
        if (IsPlaying(behaviour) && behaviour->started_) (behaviour->*hook)();
    }
}

void Scheduler::RunPhysicsHooks() {
    RunOnShown(&Behaviour::OnPhysicsStep);
}
void Scheduler::RunUpdates() {
    RunOnShown(&Behaviour::OnUpdate);
}

void Scheduler::RunSuspendHooks() {
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        if (behaviours_[i]) behaviours_[i]->OnSuspend();
    }
}

void Scheduler::AddCall(Behaviour& owner, std::string name, float seconds, std::function<void()> call) {
    const double due = Time::Now() + std::max(seconds, 0.f);
    // Inserting before the first later call keeps equal times in order of request: with 1, 3, 3
    // pending, a new 3 goes last and a 2 goes second.
    const auto later = std::ranges::find_if(calls_, [due](const Call& other) { return other.due > due; });
    calls_.insert(later, {owner, std::move(name), due, Time::Frame(), std::move(call)});
}

void Scheduler::CancelCalls(const Behaviour& owner, std::optional<std::string_view> name) {
    calls_.remove_if([&](const Call& call) { return call.owner == &owner && (!name || call.name == *name); });
}

bool Scheduler::HasCall(const Behaviour& owner, std::string_view name) const {
    return std::ranges::any_of(calls_, [&](const Call& call) { return call.owner == &owner && call.name == name; });
}

void Scheduler::RunCalls() {
    // A call may stop time, and then the others wait.
    while (Time::Scale() > 0 && !calls_.empty() && calls_.front().due <= Time::Now() &&
           calls_.front().frame < Time::Frame()) {
        // Taken off the list before it runs, because the call may itself add or cancel calls.
        const Call call = std::move(calls_.front());
        calls_.pop_front();
        if (call.owner && !call.owner->Object().IsDoomed()) call.run();
    }
}

RoutineId Scheduler::AddRoutine(Behaviour& owner, std::string name, Routine routine) {
    const RoutineId id = ++lastRoutineId_;
    routines_.push_back({owner, std::move(name), id, std::move(routine)});
    // The routine is listed before its first step, so it can already be stopped by name from
    // within. List elements stay in place when that step starts other routines.
    Resume(routines_.back());
    return id;
}

void Scheduler::Resume(RunningRoutine& running) {
    // A routine that has ended, or whose owner was hidden or doomed during the step, is given up
    // here.
    if (!running.routine.Resume() || !IsPlaying(running.owner)) running.owner = nullptr;
}

void Scheduler::StopRoutine(RoutineId id) {
    for (RunningRoutine& running : routines_) {
        if (running.id == id) running.owner = nullptr;
    }
}

void Scheduler::StopRoutines(const Behaviour& owner, std::optional<std::string_view> name) {
    for (RunningRoutine& running : routines_) {
        if (running.owner == &owner && (!name || running.name == *name)) running.owner = nullptr;
    }
}

void Scheduler::RunRoutines(bool atFrameEnd) {
    for (RunningRoutine& running : routines_) {
        if (IsPlaying(running.owner) && running.routine.IsDue(atFrameEnd)) Resume(running);
    }
}

void Scheduler::ForgetTheDead() {
    std::erase_if(behaviours_, [](const auto& behaviour) { return !behaviour; });
    calls_.remove_if([](const Call& call) { return !call.owner; });
    routines_.remove_if([](const RunningRoutine& running) { return !running.owner; });
}

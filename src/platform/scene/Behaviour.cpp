/*
 * Lets a component schedule delayed calls and routines by handing them to the shared scheduler
 * with itself as their owner. Being attached registers it there, and being shown or hidden drives
 * its start and its routines.
 */
#include "platform/scene/Behaviour.h"

#include "platform/scene/Scheduler.h"

void Behaviour::Invoke(std::string name, float seconds, std::function<void()> call) {
    Scheduler::Get().AddCall(*this, std::move(name), seconds, std::move(call));
}

void Behaviour::CancelInvoke(std::string_view name) {
    Scheduler::Get().CancelCalls(*this, name);
}
void Behaviour::CancelAllInvokes() {
    Scheduler::Get().CancelCalls(*this, std::nullopt);
}
bool Behaviour::IsInvoking(std::string_view name) const {
    return Scheduler::Get().HasCall(*this, name);
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    // Routines started without a name are filed under an empty one.
    return StartRoutine({}, std::move(routine));
}

RoutineId Behaviour::StartRoutine(std::string name, Routine routine) {
    return Scheduler::Get().AddRoutine(*this, std::move(name), std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) {
    Scheduler::Get().StopRoutine(id);
}
void Behaviour::StopRoutine(std::string_view name) {
    Scheduler::Get().StopRoutines(*this, name);
}
void Behaviour::StopAllRoutines() {
    Scheduler::Get().StopRoutines(*this, std::nullopt);
}

void Behaviour::Attached() {
    Scheduler::Get().AddBehaviour(*this);
}

void Behaviour::ShownChanged(bool shown) {
    if (shown) {
        // The start is queued before OnShow, and only while the component has not started yet.
        if (!started_) Scheduler::Get().QueueStart(*this);
        OnShow();
    } else {
        // Hiding ends the routines before OnHide runs; calls made through Invoke are not cancelled
        // here.
        StopAllRoutines();
        OnHide();
    }
}

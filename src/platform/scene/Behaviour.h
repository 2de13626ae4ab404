#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

// Names one running routine; 0 is none.
using RoutineId = long;

// A component that the frame loop calls, and that can put work off until later.
class Behaviour : public Component {
public:
    // A delayed call, in scaled time and never in the frame that asked for it. Several can be pending under one name.
    // It fires although the object is hidden, and dies with it.
    void Invoke(std::string name, float seconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();
    bool IsInvoking(std::string_view name) const;

    // A routine runs at once up to its first wait. It ends when its object is hidden or destroyed; one that stops
    // itself runs on to its next wait.
    RoutineId StartRoutine(Routine routine);
    RoutineId StartRoutine(std::string name, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Once, before the first frame in which the object is shown, and before any behaviour's update in that frame.
    virtual void OnStart() {}
    // While shown: every frame, whatever the time scale, and before every physics step.
    virtual void OnUpdate() {}
    virtual void OnPhysicsStep() {}
    // After the physics step in which this object's body began to touch another.
    virtual void OnCollisionEnter(GameObject& /*other*/) {}
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    // The game is about to quit or to go to the background, shown or not. What is stored here is saved.
    virtual void OnSuspend() {}

    bool HasStarted() const { return started_; }

private:
    friend class Scheduler;

    void Attached() final;
    void ShownChanged(bool shown) final;

    bool started_ = false;
};

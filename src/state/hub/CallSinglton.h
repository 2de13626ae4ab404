#pragma once

#include "state/hub/SettingManerger.h"

// Publishes the scene's hub, which sits on the same object. The first in a scene wins; a later one destroys itself.
class CallSinglton : public Component {
public:
    static inline Handle<CallSinglton> instance;
    static inline Handle<SettingManerger> setting;

    CreationOrder Order() const override { return CreationOrder::Hub; }

private:
    void OnCreate() override {
        if (instance) return Object().Destroy();
        instance = this;
        setting = Object().Get<SettingManerger>();
    }
};

// The hub of the scene in play: from the creation hooks on, not while the scene is being laid out.
inline SettingManerger& Hub() {
    return *CallSinglton::setting;
}

#include "platform/scene/Wiring.h"

#include <algorithm>

namespace {
Wiring* innermost = nullptr;
}

Wiring::Wiring() : outer_(innermost) {
    innermost = this;
}

Wiring::~Wiring() {
    innermost = outer_;
    std::ranges::stable_sort(waiting_, {}, [](const auto& component) { return component->Order(); });
    // A template used while a scene is built is part of that scene's wiring.
    for (Component* component : waiting_) Enlist(*component);
}

void Wiring::Enlist(Component& component) {
    if (innermost) {
        innermost->waiting_.emplace_back(component);
    } else {
        component.Create();
    }
}

#pragma once

#include <vector>

#include "platform/scene/Component.h"

// While a Wiring lives, new components wait for their creation hook, so that a builder can connect them first.
class Wiring {
public:
    Wiring();
    Wiring(const Wiring&) = delete;
    ~Wiring();

    static void Enlist(Component& component);

private:
    Wiring* outer_;
    std::vector<Handle<Component>> waiting_;
};

// Builds an object from a template, which is any function that makes one. The creation hooks of all its components
// have run on return; their start hooks have not.
template <class Template>
decltype(auto) Instantiate(Template&& build) {
    Wiring wiring;
    return build();
}

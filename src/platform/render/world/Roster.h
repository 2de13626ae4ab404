#pragma once

#include <vector>

#include "platform/scene/Component.h"

// The base of components that the renderer must find: it keeps the list of all shown ones of class T.
template <class T, class Base = Component>
class Roster : public Base {
public:
    // In the order in which they were shown.
    static const std::vector<T*>& Shown() { return List(); }

protected:
    void OnShow() override { List().push_back(static_cast<T*>(this)); }
    void OnHide() override { std::erase(List(), static_cast<T*>(this)); }

private:
    static std::vector<T*>& List() {
        static auto* shown = new std::vector<T*>;  // Scenes may still be cleared while the process exits.
        return *shown;
    }
};

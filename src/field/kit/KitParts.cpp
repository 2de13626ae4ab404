/*
 * Looks through an object's direct children for an exact name, and logs which finder missed which
 * tag; neither changes the scene.
 */
#include "field/kit/KitParts.h"

#include "platform/core/Log.h"

bool Tools::doesExistInList(const std::string& name, const GameObject& parent) {
    for (const GameObject* child : parent.Children()) {
        if (child->name == name) return true;
    }
    return false;
}

void WarnMissingPartner(const char* tag, std::string_view finder) {
    Log::Warning("{} finds nothing tagged {} and leaves that part of its work undone", finder, tag);
}

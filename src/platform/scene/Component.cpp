/*
 * Answers visibility questions through the owning object and holds back show and hide hooks until
 * creation is over.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"

void Component::SetActive(bool active) {
    object_->SetActive(active);
}
bool Component::IsActive() const {
    return object_->IsActive();
}
bool Component::IsShown() const {
    return object_->IsShown();
}

void Component::Create() {
    OnCreate();
    // Set after OnCreate, so hiding the object inside that hook calls neither OnShow nor OnHide.
    created_ = true;
    SyncShown();
}

void Component::SyncShown() {
    if (!created_ || toldShown_ == IsShown()) return;
    toldShown_ = !toldShown_;
    ShownChanged(toldShown_);
}

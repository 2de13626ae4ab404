/*
 * Starts the flip-book only with an image to show in and at least one page, since Flip takes a
 * remainder by the number of pages.
 */
#include "home/widgets/SpriteAnimation.h"

#include "platform/core/Log.h"
#include "platform/ui/Image.h"

void SpriteAnimation::OnShow() {
    if (!Object().Get<ui::Image>()) return Log::Error("the flip-book on \"{}\" has no image to show in", Object().name);
    if (!sprites.empty()) StartRoutine(Flip());
}

Routine SpriteAnimation::Flip() {
    for (size_t page = 0;; page = (page + 1) % sprites.size()) {
        Object().Get<ui::Image>()->sprite = sprites[page];
        co_await WaitRealSeconds(interval);
    }
}

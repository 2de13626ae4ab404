#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

// A share button: it opens the post composer with a line about the player's progress. From the home screen that
// pays 200 gems, once each time the screen is entered; from a battle it saves a screenshot first and pays nothing.
class ShearButtonScript : public Behaviour {
public:
    // The battle's text, which the scene sets.
    std::string postTextJp;
    // Hidden by the battle share once it has shared.
    Handle<GameObject> shearButton;

    void ShearButton();
    void ImageShearButton();

    // The home share's text in the player's language.
    static std::string ShareText();
    static std::string ComposerLink(const std::string& text);

private:
    Routine Share();
    Routine ImageShare();

    bool buttonFlg = false;
};

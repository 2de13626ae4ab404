#pragma once

#include <array>
#include <functional>

#include "guide/GuideTexts.h"
#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

// The help: a list of topics and, for the topic chosen, its pages one at a time. It always opens on the list.
// Closing the whole window and the privacy policy are the home screen's business.
class HelpControoler : public Behaviour {
public:
    static HelpControoler& Build(GameObject& canvas, std::function<void()> close,
                                 std::function<void()> showPrivacyPolicy);

    // Shows the window on its list, with the titles in the current language.
    void ShowHelpList();
    // Opens a topic at its first page.
    void ShowTextList(int id);
    void NextButton();
    void BackButton();
    // From a topic back to the list.
    void CloseHelpWindow();

    // Hidden with the window.
    GameObject* helpListWindow = nullptr;

private:
    friend class HelpLayout;

    void InstanceText(int id);
    void ShowText(int num);

    ui::Text* TitleLabel = nullptr;
    ui::Text* TextLabel = nullptr;
    ui::Text* pageNumber_ = nullptr;
    ui::Image* picture_ = nullptr;
    GameObject* pictureStage_ = nullptr;
    GameObject* textWindow = nullptr;
    GameObject* nextButton = nullptr;
    GameObject* backButton = nullptr;
    std::array<ui::Text*, GuideTexts::kHelpTopics> titleLabel{};

    int startNum = 0;
    int nowID = 0;
    int nowTextNum = 0;
};

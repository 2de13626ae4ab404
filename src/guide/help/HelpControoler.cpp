/*
 * Switches the help between its list of topics and the pages of one topic. All topics share one
 * table of pages: a topic opens at its first row, and Next and Back move one row at a time, so a
 * topic's pages must stand next to each other. ShowText hides the button whose neighbouring row
 * belongs to another topic, which keeps the steps inside the topic.
 */
#include "guide/help/HelpControoler.h"

#include <algorithm>

#include "data/Table.h"
#include "home/sound/SoundController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/hub/CallSinglton.h"

void HelpControoler::ShowHelpList() {
    // Whatever state the window was left in, it comes back whole and on its list.
    Object().SetActive(true);
    helpListWindow->SetActive(true);
    textWindow->SetActive(false);
    for (int topic = 0; topic < std::ssize(titleLabel); ++topic)
        titleLabel[topic]->SetText(GuideTexts::HelpTitle(topic));
}

void HelpControoler::ShowTextList(int id) {
    InstanceText(id);
}

void HelpControoler::InstanceText(int id) {
    startNum = 0;
    nowID = id;
    helpListWindow->SetActive(false);
    textWindow->SetActive(true);
    TitleLabel->SetText(GuideTexts::HelpTitle(id));
    const int first = GuideTexts::FirstPage(GuideTexts::HelpPages(), id);
    if (first == kNone) return;
    startNum = first;
    ShowText(startNum);
}

void HelpControoler::ShowText(int num) {
    Hub().soundController->SoundPlay(Sfx::Button);
    nowTextNum = num;
    const GuideTexts::Pages& pages = GuideTexts::HelpPages();
    const GuideTexts::Page& page = pages.at(num);
    TextLabel->SetText(page.text);
    pictureStage_->SetActive(!page.picture.empty());
    if (!page.picture.empty()) picture_->sprite = page.picture;
    // At the ends of the table this is asked about row -1 or the row after the last, so IsPageOf
    // has to accept rows out of range.
    const auto ofThisTopic = [&](int row) { return GuideTexts::IsPageOf(pages, row, nowID); };
    backButton->SetActive(ofThisTopic(num - 1));
    nextButton->SetActive(ofThisTopic(num + 1));

    const auto count = std::ranges::count(pages, nowID, &GuideTexts::Page::subject);
    // For a topic of 5 pages that starts at row 12, row 14 reads "3 / 5".
    pageNumber_->SetText(fmt::format("{} / {}", num - startNum + 1, count));
}

void HelpControoler::NextButton() {
    ShowText(nowTextNum + 1);
}

void HelpControoler::BackButton() {
    ShowText(nowTextNum - 1);
}

void HelpControoler::CloseHelpWindow() {
    Hub().soundController->SoundPlay(Sfx::Close);
    helpListWindow->SetActive(true);
    textWindow->SetActive(false);
}

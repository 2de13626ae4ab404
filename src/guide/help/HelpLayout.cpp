/*
 * Builds the help window in two layers, the topic list and above it the page view, and fills in
 * the pointers HelpControoler works with. Titles, page text and page number are created empty,
 * because the controller writes them when the list or a page is shown. The layout object exists
 * only during Build, so the button handlers hold the controller instead.
 */
#include "data/Table.h"
#include "guide/help/HelpControoler.h"
#include "guide/help/HelpLook.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

using LocaraizeText::Label;

// The list fills the window, with the privacy policy at its foot; a topic's page lies over the list.
class HelpLayout {
public:
    explicit HelpLayout(HelpControoler& help) : help_(help) {}

    void AddList(GameObject& body, std::function<void()> showPrivacyPolicy) {
        GameObject& list = body.AddChild(Box::Fill(), "Topics");
        help_.helpListWindow = &list;
        // The bottom inset of 140 keeps the scrolling entries clear of the privacy button, which
        // is 124 high.
        ui::ScrollView& view = ui::AddScrollView(list, Box::Fill(0, 0, 0, kFootHeight + 16));
        for (int topic = 0; topic < GuideTexts::kHelpTopics; ++topic) {
            // Entries are 142 apart, so topic 2 starts at 284. The topic is captured by value,
            // since the loop variable changes and is gone when the button is tapped.
            theme::Button& entry = theme::AddButton(
                view.Content(), Box::TopBand(topic * (kEntryHeight + kGap), kEntryHeight, 12), {},
                fmt::format("HelpButton.Button:{}", topic), [&help = help_, topic] { help.ShowTextList(topic); });
            ui::AddImage(entry, Box::Left(76, 0, 100, 100), FirstPicture(topic));
            // The icon spans 26 to 126 from the left edge, so a label starting at 140 clears it by
            // 14.
            entry.Label().Object().SetBox(Box::Fill(kIconSpace, 0, kIconSpace / 2, 0));
            help_.titleLabel[topic] = &entry.Label();
        }
        // This counts a gap after the last entry too, which leaves 14 of space at the end of the
        // scroll.
        view.SetContentHeight(GuideTexts::kHelpTopics * (kEntryHeight + kGap));
        theme::AddButton(list, Box::BottomBand(0, kFootHeight, 40), Label("help.privacy"),
                         "HelpControoler.PrivacyPolicyJump", std::move(showPrivacyPolicy), theme::Tone::Slate);
    }

    void AddPage(GameObject& body) {
        GameObject& page = body.AddChild(Box::Fill(), "Page");
        help_.textWindow = &page;
        HelpControoler& help = help_;
        theme::AddIconButton(page, Box::TopLeft(62, -62, 124, 124), "Ui/Back", "HelpControoler.CloseHelpWindow",
                             [&help] { help.CloseHelpWindow(); });
        help_.TitleLabel = &ui::AddText(page, Box::TopBand(0, 124, 140), {}, theme::kHeading.OneLine());
        GameObject& sheet = ui::AddPanel(page, Box::Fill(0, 144, 0, kFootHeight + 24), theme::kWell);
        GameObject& stage = sheet.AddChild(Box::TopBand(40, HelpLook::kPicture.y + 40), "Picture");
        theme::AddHalo(stage, Box::Center(0, 0, 520, 520), theme::kGold.WithAlpha(0.35f));
        help_.picture_ = &ui::AddImage(stage, Box::Center(0, 0, HelpLook::kPicture.x, HelpLook::kPicture.y));
        // The controller switches the stage and not the picture, so the halo disappears along with
        // it on a page without a picture.
        help_.pictureStage_ = &stage;
        // The stage ends 400 below the sheet's top and the text begins at 440. The text keeps that
        // place on pages without a picture.
        help_.TextLabel = &ui::AddText(sheet,
                                       Box::Top(0, -HelpLook::kPicture.y - 120 - HelpLook::kPageBox.y / 2,
                                                HelpLook::kPageBox.x, HelpLook::kPageBox.y),
                                       {}, HelpLook::kPage);

        GameObject& foot = page.AddChild(Box::BottomBand(0, kFootHeight), "Foot");
        help_.backButton = &theme::AddButton(foot, Box::Left(170, 0, 340, kFootHeight), Label("guide.back"),
                                             "HelpControoler.BackButton", [&help] { help.BackButton(); })
                                .Object();
        help_.nextButton = &theme::AddButton(
                                foot, Box::Right(-170, 0, 340, kFootHeight), LocaraizeText::Ui(UiText::Next),
                                "HelpControoler.NextButton", [&help] { help.NextButton(); }, theme::Tone::Gold)
                                .Object();
        help_.pageNumber_ = &ui::AddText(foot, Box::Center(0, 0, 300, kFootHeight), {}, theme::kNumber);
        page.SetActive(false);
    }

private:
    // A topic is known in the list by the picture of its first page.
    static Sprite FirstPicture(int topic) {
        // The test against kNone has to come first, as a topic without pages has no row to index.
        // Such a topic, or one whose first page has no picture, gets the general help icon.
        const GuideTexts::Pages& pages = GuideTexts::HelpPages();
        const int first = GuideTexts::FirstPage(pages, topic);
        return first != kNone && !pages[first].picture.empty() ? Sprite(pages[first].picture) : Sprite("Menu/Help");
    }

    static constexpr float kEntryHeight = 128;
    static constexpr float kIconSpace = 140;
    static constexpr float kGap = 14;
    // Shared by the privacy button and the page's foot, and by the insets above them, so a change
    // here moves both views alike.
    static constexpr float kFootHeight = 124;

    HelpControoler& help_;
};

HelpControoler& HelpControoler::Build(GameObject& canvas, std::function<void()> close,
                                      std::function<void()> showPrivacyPolicy) {
    const theme::Window frame =
        theme::AddWindow(canvas, {Label("home.help"), {}, "HomeControoler.CloseHelpWindow", std::move(close)});
    // The component sits on the window's root, so when ShowHelpList activates its own object the
    // frame comes back as well.
    auto& help = frame.root.Add<HelpControoler>();
    HelpLayout layout(help);
    // The list goes in first so that the page, added after it, covers it.
    layout.AddList(frame.body, std::move(showPrivacyPolicy));
    layout.AddPage(frame.body);
    return help;
}

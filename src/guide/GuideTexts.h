#pragma once

#include <string>
#include <string_view>
#include <vector>

// The guide's words, from assets/texts/guide/: the pages of her talks and of the help, and their titles.
// A page file has one line for each page, in reading order, and the pages of one talk or topic stand together.
namespace GuideTexts {

// A cell that holds this has no page in its language: that language says the same in fewer pages. In the picture
// column of the help it means no picture.
inline constexpr std::string_view kNoPage = "-";

// What a page does to the guide's face: leaves it as it is, shows her plain face, or shows one of kFaces.
inline constexpr int kKeepFace = -1;
inline constexpr int kPlainFace = -2;
inline constexpr int kFaces = 6;

struct Page {
    std::string text;
    int subject;          // the talk or the topic
    int face;             // always kKeepFace in the help
    std::string picture;  // shown beside a help page; none in the talks
};
using Pages = std::vector<Page>;

// The row of a talk's or topic's first page, or kNone; whether a row exists and is a page of that subject.
int FirstPage(const Pages& pages, int subject);
bool IsPageOf(const Pages& pages, int row, int subject);

// In the language that the player has chosen.
const Pages& TalkPages();
const Pages& HelpPages();
// "" for a talk without a title.
const std::string& TalkTitle(int talk);
const std::string& HelpTitle(int topic);
inline constexpr int kHelpTopics = 21;

// Every language's pages, for the checks on the files.
const Pages& TalkPages(int language);
const Pages& HelpPages(int language);

}  // namespace GuideTexts

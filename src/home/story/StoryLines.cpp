#include "home/story/StoryLines.h"

#include <charconv>

#include "data/text/TextSheet.h"
#include "state/text/LocaraizeText.h"

namespace StoryLines {

// The lines are one text, divided by bars, because each language tells the story in as many lines as it needs.
std::vector<Line> Opening() {
    const std::vector<std::string_view> texts = TextSheet::Split(LocaraizeText::Label("story.opening"), '|');
    const std::vector<std::string_view> pictures = TextSheet::Split(LocaraizeText::Label("story.pictures"), ',');
    std::vector<Line> lines;
    for (size_t i = 0; i < texts.size(); ++i) {
        int picture = Town;
        if (i < pictures.size()) std::from_chars(pictures[i].data(), pictures[i].data() + pictures[i].size(), picture);
        lines.push_back({std::string(texts[i]), picture >= 0 && picture < Pictures ? Picture(picture) : Town});
    }
    return lines;
}

}  // namespace StoryLines

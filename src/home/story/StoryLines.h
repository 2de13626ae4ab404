#pragma once

#include <string>
#include <vector>

// The opening story in the player's language, line by line, with the picture behind each line.
namespace StoryLines {

enum Picture : int { Town, MonstersHall, Hoard, Pictures };

struct Line {
    std::string text;
    Picture picture = Town;
};

std::vector<Line> Opening();

}  // namespace StoryLines

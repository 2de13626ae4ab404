/*
 * Shows a fighter's statuses, its raised or lowered ATK and DEF, and the time left of its skill.
 * Build creates all the discs and the time chip once, hidden, and stores pointers to them, so it
 * has to run before the other methods, which use those pointers unchecked. From then on marks are
 * switched on and off, and each change to a disc ends in Pack, which closes the gaps. The discs
 * share one array, statuses first, then ATK and DEF; the chip stands outside it and is not packed.
 */
#include "battle/skills/FighterMarks.h"

#include <fmt/format.h>

#include "theme/Theme.h"

namespace {

constexpr float kGap = 4;
constexpr Color kRaised = Color::Hex(0x6fe08a);
constexpr Color kLowered = Color::Hex(0xff6b5e);

// Statuses on a dark disc, each in a colour of its own.
constexpr std::array<Color, Status::Count> kStatusRims{Color::Hex(0xffe14d), Color::Hex(0xb45cff), Color::Hex(0x9aa3b8),
                                                       Color::Hex(0x7fdcff)};

// The box is placed by the centre of the disc, the same reckoning as in Pack, which later moves
// it.
GameObject& AddDisc(GameObject& parent, float size, Color rim) {
    return ui::AddPanel(
        parent, Box::TopLeft(size / 2, -size / 2, size, size),
        {Color::Hex(0x191633, 0.92f), Color::Hex(0x0b0a1c, 0.92f), size / 2, 3, rim, rim.Darker(0.4f), 6});
}

}  // namespace

FighterMarks& FighterMarks::Build(GameObject& parent, const Box& marksBox, const Box& timeBox, float markSize) {
    GameObject& row = parent.AddChild(marksBox, "Marks");
    auto& marks = row.Add<FighterMarks>();
    marks.size_ = markSize;
    marks.width_ = marksBox.size.x;
    for (int status = 0; status < Status::Count; ++status) {
        GameObject& disc = AddDisc(row, markSize, kStatusRims[static_cast<size_t>(status)]);
        ui::AddImage(disc, Box::Fill(markSize * 0.12f), fmt::format("Ui/Status_{}", status));
        marks.marks_[static_cast<size_t>(status)] = &disc;
    }
    for (int trend = 0; trend < 2; ++trend) {
        GameObject& disc = AddDisc(row, markSize, theme::kGold);
        ui::AddImage(disc, Box::Fill(markSize * 0.16f), trend == 0 ? "Ui/Sword" : "Ui/Shield");
        marks.arrows_[static_cast<size_t>(trend)] = &ui::AddImage(
            disc, Box::BottomRight(-markSize * 0.12f, markSize * 0.14f, markSize * 0.62f, markSize * 0.62f));
        // Trend 0 lands on AtkMark and 1 on DefMark. This fills the last places of marks_, so the
        // loops over it meet no null.
        marks.marks_[static_cast<size_t>(AtkMark + trend)] = &disc;
    }
    for (GameObject* mark : marks.marks_) mark->SetActive(false);

    GameObject& chip = ui::AddPanel(
        parent, timeBox, {Color::Hex(0x2b1f4f), Color::Hex(0x120d2b), 1000, 3, theme::kPaleGold, theme::kBronze, 8});
    const float height = timeBox.size.y;
    ui::AddImage(chip, Box::Left(height * 0.5f, 0, height * 0.8f, height * 0.8f), "Ui/Hourglass");
    marks.timeText_ = &ui::AddText(chip, Box::Fill(height * 0.9f, 0, height * 0.2f, 0), {},
                                   theme::kNumber.Sized(height * 0.7f).Outlined(3).Colored(theme::kPaleGold));
    marks.time_ = &chip;
    chip.SetActive(false);
    return marks;
}

void FighterMarks::ShowStatus(int status, bool on) {
    // The check also keeps a stray number from switching the ATK and DEF discs, which follow the
    // statuses in the array.
    if (status < 0 || status >= Status::Count) return;
    marks_[static_cast<size_t>(status)]->SetActive(on);
    Pack();
}

bool FighterMarks::IsShown(int status) const {
    return marks_[static_cast<size_t>(status)]->IsActive();
}

void FighterMarks::ShowAtk(int64_t bonus) {
    ShowTrend(AtkMark, bonus);
}

void FighterMarks::ShowDef(int64_t bonus) {
    ShowTrend(DefMark, bonus);
}

void FighterMarks::ShowTrend(int mark, int64_t bonus) {
    // A bonus of 0 hides the disc and with it the arrow, so the arrow set below does not matter
    // then.
    marks_[static_cast<size_t>(mark)]->SetActive(bonus != 0);
    ui::Image& arrow = *arrows_[static_cast<size_t>(mark - AtkMark)];
    arrow.sprite = bonus > 0 ? Sprite("Ui/ArrowUp") : Sprite("Ui/ArrowDown");
    arrow.color = bonus > 0 ? kRaised : kLowered;
    Pack();
}

void FighterMarks::Pack() {
    // The last mark in a row needs no gap after it, hence the gap added to the width: 140 wide
    // with marks of 32 gives 144 / 36 = 4 in a row. The fifth mark then goes to x = 16, y = -52.
    // At least 1 is kept, as the count is a divisor below.
    const int perRow = std::max(1, static_cast<int>((width_ + kGap) / (size_ + kGap)));
    int place = 0;
    for (GameObject* mark : marks_) {
        if (!mark->IsActive()) continue;
        mark->position = {(size_ + kGap) * static_cast<float>(place % perRow) + size_ / 2,
                          -(size_ + kGap) * static_cast<float>(place / perRow) - size_ / 2, 0};
        ++place;
    }
}

void FighterMarks::ShowSkillTime(std::string_view left) {
    time_->SetActive(true);
    timeText_->SetText(left);
}

void FighterMarks::HideSkillTime() {
    time_->SetActive(false);
}

bool FighterMarks::ShowsSkillTime() const {
    return time_->IsActive();
}

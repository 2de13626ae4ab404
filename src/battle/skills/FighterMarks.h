#pragma once

#include <array>
#include <string_view>

#include "data/ids/Status.h"
#include "platform/scene/Box.h"
#include "platform/scene/Component.h"
#include "platform/ui/Forward.h"

class GameObject;

// What shows on a fighter at a glance: its statuses, whether its ATK and DEF are raised or lowered, and how long its
// running skill lasts. The marks that are on are packed into rows from the top left of their box.
class FighterMarks : public Component {
public:
    // The marks in `marksBox`, the skill's time in `timeBox`, both within `parent`.
    static FighterMarks& Build(GameObject& parent, const Box& marksBox, const Box& timeBox, float markSize);

    void ShowStatus(int status, bool on);
    // Above 0 raised, below 0 lowered, 0 neither.
    void ShowAtk(int64_t bonus);
    void ShowDef(int64_t bonus);
    bool IsShown(int status) const;

    // The time left of the running skill; absent when there is none.
    void ShowSkillTime(std::string_view left);
    void HideSkillTime();
    bool ShowsSkillTime() const;

private:
    enum Mark : int { AtkMark = Status::Count, DefMark, MarkCount };

    void ShowTrend(int mark, int64_t bonus);
    void Pack();

    std::array<GameObject*, MarkCount> marks_{};
    std::array<ui::Image*, 2> arrows_{};
    GameObject* time_ = nullptr;
    ui::Text* timeText_ = nullptr;
    float size_ = 0;
    float width_ = 0;
};

/*
 * Plays the home scene on three phone shapes and locales and checks that the notices drawn over it
 * leave the titles and the gem counter in view and do not cover each other. Look walks the
 * canvases and collects bounds by object name, and ExpectClear compares the notices in one such
 * snapshot with everything they must avoid. The snapshot holds only what is drawn at that moment,
 * so a test prepares its save, starts the game, brings the notices up and calls ExpectClear while
 * they still show.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/ui/Image.h"
#include "platform/ui/Placement.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

struct Phone {
    glm::ivec2 size;
    const char* locale;
};

// Googletest finds this by argument-dependent lookup, so a failing case names its phone, as in
// "540x960 en_US", instead of dumping the struct's bytes.
void PrintTo(const Phone& screen, std::ostream* out) {
    *out << screen.size.x << "x" << screen.size.y << " " << screen.locale;
}

Driver::Options On(const Phone& screen) {
    Driver::Options options;
    options.size = screen.size;
    options.locale = screen.locale;
    return options;
}

bool Overlap(const ui::Area& a, const ui::Area& b) {
    return !a.Within(b).IsEmpty();
}

// The search begins at the parent, so an object that itself bears the name does not count as
// inside it.
bool InsideOf(const GameObject& object, std::string_view name) {
    for (const GameObject* at = object.Parent(); at; at = at->Parent())
        if (at->name == name) return true;
    return false;
}

// What a notice must leave in view, and the notices that show, as they are drawn now.
struct Seen {
    std::vector<ui::Area> titles, gems;
    std::vector<std::pair<std::string, ui::Area>> notices;
};

Seen Look() {
    Seen seen;
    ui::WalkCanvases([&](GameObject& object, const ui::Placement& placement) {
        if (object.name == "Ribbon") seen.titles.push_back(placement.Bounds());
        if (object.name == "Alert" || object.name == "PowerChange")
            seen.notices.emplace_back(object.name, placement.Bounds());
        const auto* icon = object.Get<ui::Image>();
        // InsideOf is true only when an ancestor exists, so Parent() is not null in the line
        // below. The bounds kept are those of the icon's parent, not of the icon alone.
        if (icon && icon->sprite.Path() == "Ui/Gem" && InsideOf(object, "Purse"))
            seen.gems.push_back(ui::PlacementOf(*object.Parent()).Bounds());
    });
    return seen;
}

class NoticesTest : public GameTest, public testing::WithParamInterface<Phone> {
protected:
    // Googletest sets the parameter before it constructs the fixture, so GetParam already works
    // here and the game gets its size and locale from the start.
    NoticesTest() : GameTest(On(GetParam())) {}

    // Every notice that shows is clear of every title, of the gem counter and of the other notices.
    void ExpectClear(size_t notices, std::string_view moment) {
        const Seen seen = Look();
        // The exact count keeps the test from passing because a notice never appeared. These two
        // asserts return from the function on failure, and gems[0] below relies on that.
        ASSERT_EQ(seen.notices.size(), notices) << moment;
        ASSERT_EQ(seen.gems.size(), 1u) << moment;
        for (size_t i = 0; i < seen.notices.size(); ++i) {
            const auto& [name, area] = seen.notices[i];
            for (const ui::Area& title : seen.titles)
                EXPECT_FALSE(Overlap(area, title)) << name << " over a title, " << moment;
            EXPECT_FALSE(Overlap(area, seen.gems[0])) << name << " over the gems, " << moment;
            // Starting at i + 1 compares each pair once and never a notice with itself.
            for (size_t j = i + 1; j < seen.notices.size(); ++j)
                EXPECT_FALSE(Overlap(area, seen.notices[j].second)) << name << " over another notice, " << moment;
        }
    }
};

TEST_P(NoticesTest, AToastOverTheLoginWindowLeavesItsTitleAndTheGemsInView) {
    Saves::AfterTheTutorial();
    Prefs::SetString(Key::LastRewardDateUTC, "2026-01-14");
    Prefs::SetInt(Key::LastClearArea, 20);
    game.Start();
    game.Wait(2);
    Press("HomeControoler.ShowAdButton_Login", 0.5);
    ExpectClear(1, "rewards doubled");
}

TEST_P(NoticesTest, ALevelResetsToastAndItsPowerDropStandApartAndLeaveTheTitleAndTheGemsInView) {
    Saves::Veteran(20);
    game.Start();
    game.Wait(1);
    Press("HomeControoler.OpenUnitChangeWindow:1", 1);
    Press("UnitIcon.Button:0", 1);
    Press("WeaponLevelUpWindow.LevelReset", 0.5);
    // The reset happens only after the question is confirmed; the toast and the power change then
    // show together, hence the two notices expected below.
    Press("YesNoButtonControoler.Button1", 0.5);
    ExpectClear(2, "level reset");
}

INSTANTIATE_TEST_SUITE_P(Screens, NoticesTest,
                         testing::Values(Phone{{540, 960}, "en_US"}, Phone{{540, 1170}, "en_US"},
                                         Phone{{540, 960}, "ja_JP"}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique. The first case becomes 540x960_en_US; the locale is
                             // needed because two phones share that size.
                             return fmt::format("{}x{}_{}", info.param.size.x, info.param.size.y, info.param.locale);
                         });

}  // namespace

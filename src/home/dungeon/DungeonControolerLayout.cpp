/*
 * Lays out the dungeon window and stores the widgets it makes in the window's private fields.
 * Build is the way in: it opens the frame, adds the DungeonControoler to its root, gives it its
 * home and then runs the Add steps, from the picture at the back to the button at the front. The
 * layout object lives only as long as Build, so the callbacks it leaves behind capture the window
 * and not the layout. Rows are made by DungeonPlate's builders and filled through Fill when a list
 * asks for them.
 */
#include "home/HomeControoler.h"
#include "home/dungeon/DungeonControoler.h"
#include "home/dungeon/DungeonPlate.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

// Three tabs over the list of the chosen one. Each tab has a list of its own, with plates of its own kind.
class DungeonControolerLayout {
public:
    DungeonControolerLayout(DungeonControoler& window, GameObject& body) : window_(window), body_(body) {}

    // A faint picture of the place behind its list.
    void AddBackdrop() {
        GameObject& frame = ui::AddPanel(body_, Box::Fill(0, kTabHeight + 16, 0, kHintHeight + 12),
                                         {.radius = 24, .border = 3, .borderTop = theme::kBronze.WithAlpha(0.5f)});
        ui::Image& picture = ui::AddImage(frame, Box::Fill(4), {}, kWhite.WithAlpha(0.4f));
        picture.fit = ui::Image::Fit::Cover;
        window_.backdrop_ = &picture;
    }

    void AddTabs() {
        GameObject& row = body_.AddChild(Box::TopBand(0, kTabHeight), "Tabs");
        const struct {
            DungeonControoler::Tab tab;
            const char* label;
            Sprite icon;
            const char* operation;
            void (DungeonControoler::*open)();
        } tabs[] = {
            {DungeonControoler::kTower, "dungeon.tower", "Menu/Dungeon", "OpenNoramalDungeon",
             &DungeonControoler::OpenNoramalDungeon},
            {DungeonControoler::kChallenge, "dungeon.trials", "Menu/Challenge", "CharenjiDngeonButton",
             &DungeonControoler::CharenjiDngeonButton},
            {DungeonControoler::kArena, "dungeon.arena", "Menu/Arena", "CharenjiDngeonButton2",
             &DungeonControoler::CharenjiDngeonButton2},
        };
        std::vector<theme::Button*> buttons;
        for (int column = 0; column < DungeonControoler::kTabs; ++column) {
            const auto& tab = tabs[column];
            // The table of tabs is local and gone when a tap comes, so the lambda copies the
            // member pointer out of it.
            theme::Button& button =
                theme::AddButton(row, Box::Column(column, DungeonControoler::kTabs, 12), Label(tab.label),
                                 std::string("DungeonControoler.") + tab.operation,
                                 [&window = window_, open = tab.open] { (window.*open)(); });
            // The columns follow the table, not the enum: the challenge tab stands second but has
            // the value 2, and the arena stands third with the value 1. Filling by the tab's value
            // lets tabButton[kArena] find the right button.
            window_.tabButton[tab.tab] = &button.SetIcon(tab.icon);
            buttons.push_back(&button);
        }
        theme::FitColumns(buttons, 12);
        HomeControoler& home = window_.Home();
        home.tyutorealHand[HomeHand::ChallengeTab] =
            theme::AddPointingHand(*window_.tabButton[DungeonControoler::kChallenge]);
        home.tyutorealHand[HomeHand::ArenaTab] = theme::AddPointingHand(*window_.tabButton[DungeonControoler::kArena]);
    }

    void AddLists() {
        const Box listBox = Box::Fill(0, kTabHeight + 16, 0, kHintHeight + 12);
        // Each list keeps the two lambdas beyond this call, so `build` and `tab` are copied into
        // them and only the window is held by reference.
        const auto add = [&](DungeonControoler::Tab tab, float rowHeight, auto build) {
            window_.m_scroller[tab] = &ui::AddList(
                body_, listBox, {.rowHeight = rowHeight, .gap = 18},
                [&window = window_, build](GameObject& cell) { build(cell, window); },
                [&window = window_, tab](GameObject& cell, int index) { Fill(window, tab, cell, index); });
        };
        add(DungeonControoler::kTower, 250, &DungeonPlate::BuildTower);
        add(DungeonControoler::kChallenge, 440, &DungeonPlate::BuildChallenge);
        add(DungeonControoler::kArena, 260, &DungeonPlate::BuildArena);

        // The guide points at the next rank's plate, wherever the list shows it, and the hand scrolls with it.
        window_.nextRank_ = &window_.m_scroller[DungeonControoler::kArena]->Content().AddChild(Box::Top(0, -130, 0, 0));
        window_.Home().tyutorealHand[HomeHand::ArenaRank] = theme::AddPointingHand(*window_.nextRank_);
    }

    // A line under the list that says how its kind of run works.
    void AddHint() {
        GameObject& strip = ui::AddPanel(body_, Box::BottomBand(0, kHintHeight), theme::kWell);
        // The 300 left free at the right take the cost, which is 280 wide.
        window_.hint_ = &ui::AddText(strip, Box::Fill(24, 6, 300, 6), {}, theme::kCaption.Left());
        window_.cost_ = &ui::AddText(strip, Box::Right(-150, 0, 280, 70), {}, theme::kBody.Sized(38).Right().OneLine());
    }

    void AddDarkArenaButton() {
        theme::Button& button = theme::AddButton(
            body_, Box::BottomRight(-230, 30, 420, 130), Ui(UiText::DarkArena), "DungeonControoler.ArenaChangeButton",
            [&window = window_] { window.ArenaChangeButton(); }, theme::Tone::Red);
        window_.darkDungeonButton = &button.SetIcon("Menu/Arena").Object();
    }

private:
    static constexpr float kTabHeight = 132;
    static constexpr float kHintHeight = 100;  // two lines of caption, for the longer languages

    // Towers and ranks run from the highest down; the challenge dungeons in their order.
    static void Fill(DungeonControoler& window, DungeonControoler::Tab tab, GameObject& cell, int index) {
        // The count belongs to the window's current tab and not to `tab`, so the window must
        // already be on this list's tab when rows are filled. With 10 floors, row 0 shows index 9
        // and row 9 shows index 0.
        const int count = window.GetMaxDungeonNum();
        cell.Get<DungeonPlate>()->ShowPlate(tab == DungeonControoler::kChallenge ? index : count - 1 - index);
    }

    DungeonControoler& window_;
    GameObject& body_;
};

DungeonControoler& DungeonControoler::Build(GameObject& canvas, HomeControoler& home) {
    const theme::Window frame =
        theme::AddWindow(canvas, {Ui(UiText::SelectDungeon), {}, "HomeControoler.CloseDungeonSelectWindow", [&home] {
                                      home.CloseDungeonSelectWindow();
                                  }});
    auto& window = frame.root.Add<DungeonControoler>();
    // AddTabs and AddLists reach the home screen through Home(), which dereferences this pointer,
    // so it is set before they run.
    window.home_ = &home;
    DungeonControolerLayout layout(window, frame.body);
    layout.AddBackdrop();
    layout.AddTabs();
    layout.AddLists();
    layout.AddHint();
    layout.AddDarkArenaButton();
    return window;
}

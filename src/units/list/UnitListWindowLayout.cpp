/*
 * Builds the unit list window once and leaves its parts in the window's own pointers, through
 * which the window's methods reach them later. Build creates the window, sets arena_ and runs a
 * layout object whose AddAll adds the parts from the heading to the button row. That object ends
 * with Build, so the callbacks hold on to the window and not to the layout. PlaceList stands apart
 * from the building: it places the tabs and the cells by the window's type, so a new type shows
 * there only once it has run again.
 */
#include "data/GameData.h"
#include "home/HomeControoler.h"
#include "home/dungeon/DungeonControoler.h"
#include "platform/app/App.h"
#include "state/GlobalParam.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/list/UnitIcon.h"
#include "units/list/UnitListWindow.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

// From the top: the mode's prompt, the decks with the cost, the party's totals, the element tabs, the cells, and a row
// of buttons.
class UnitListWindowLayout {
public:
    // Tops are measured from the top of the body. The heights are plain numbers in the Add
    // methods: the title runs from 0 to 84, the decks from 96 to 216 and the totals from 226 to
    // 330, so a taller band means moving the ones below it.
    static constexpr float kTitleTop = 0;
    static constexpr float kDeckTop = 96;
    static constexpr float kStatsTop = 226;
    static constexpr float kTabsHeight = 112;
    static constexpr float kButtonsHeight = 132;
    static constexpr int kColumns = 4;

    UnitListWindowLayout(UnitListWindow& window, GameObject& body) : w_(window), body_(body) {}

    void AddAll() {
        w_.title_ = &ui::AddText(body_, Box::TopBand(kTitleTop, 84, 20), {}, theme::kHeading.Sized(44));
        AddDecks();
        AddStats();
        AddTabs();
        AddList();
        AddButtons();
        // Added after everything else and left inactive. The text is its child, so one SetActive
        // switches both.
        w_.levelUpEff_ = &theme::AddHalo(body_, Box::Center(0, 0, 900, 900), theme::kGold);
        ui::AddText(*w_.levelUpEff_, Box::Center(0, 0, 800, 140), Label("units.deckLevelUp"), theme::kBanner.Sized(90));
        w_.levelUpEff_->SetActive(false);
    }

private:
    // The operation gets the window's name in front, as in UnitListWindow.DeckChange:2. The
    // callback copies the action and refers to the window through w; capturing this instead would
    // leave it pointing at a layout that is gone once Build returns.
    template <class Action>
    theme::Button& AddButton(GameObject& parent, const Box& box, std::string_view label, const std::string& operation,
                             Action action, theme::Tone tone = theme::Tone::Blue) {
        return theme::AddButton(
            parent, box, label, "UnitListWindow." + operation, [&w = w_, action] { action(w); }, tone);
    }

    void AddDecks() {
        w_.deckRow_ = &body_.AddChild(Box::TopBand(kDeckTop, 120, 12));
        // The 360 kept free on the right holds the cost box of 340 and a gap of 20. AddStats
        // divides its row the same way, which puts the leader button right below the cost.
        GameObject& decks = w_.deckRow_->AddChild(Box::Fill(0, 0, 360, 0));
        const int count = w_.arena_ ? kArenaRounds : Saved::kDecks;
        for (int deck = 0; deck < count; ++deck) {
            // Labels count from one and decks from zero: the third normal button reads 3 and calls
            // DeckChange(2). The arena's labels rely on its texts having consecutive ids from
            // ArenaFirst.
            const std::string label = w_.arena_ ? Ui(UiText::ArenaFirst + deck) : std::to_string(deck + 1);
            w_.deckButtons_.push_back(&AddButton(decks, Box::Column(deck, count, 10), label,
                                                 fmt::format("DeckChange:{}", deck),
                                                 [deck](UnitListWindow& w) { w.DeckChange(deck); }));
        }
        w_.costWindow_ = &w_.deckRow_->AddChild(Box::Right(-170, 0, 340, 120));
        GameObject& chip = ui::AddPanel(*w_.costWindow_, Box::Fill(), theme::kWell);
        ui::AddText(chip, Box::TopBand(6, 44, 12), Label("units.cost"), theme::kCaption);
        w_.costText_ = &ui::AddText(chip, Box::BottomBand(6, 66, 12), {}, theme::kNumber.Sized(52));
    }

    void AddStats() {
        w_.statsPanel_ = &body_.AddChild(Box::TopBand(kStatsTop, 104, 12));
        GameObject& stats = w_.statsPanel_->AddChild(Box::Fill(0, 0, 360, 0));
        const std::array<std::pair<const char*, const char*>, 3> kinds = {
            {{"Ui/Sword", "ATK"}, {"Ui/Shield", "DEF"}, {"Ui/Heart", "HP"}}};
        for (int i = 0; i < 3; ++i) {
            w_.statsText_[i] = &theme::AddChip(stats, Box::Column(i, 3, 10), kinds[i].first);
            // The caption hangs on the parent of the number's text, so it belongs to the chip and
            // stays when the number is set anew.
            ui::AddText(*w_.statsText_[i]->Object().Parent(), Box::TopLeft(196, -2, 120, 36), kinds[i].second,
                        theme::kCaption.Sized(30).Left());
        }
        w_.leaderButton_ = &AddButton(
            *w_.statsPanel_, Box::Right(-170, 0, 340, 104), Ui(UiText::ChangeLeader), "LeaderChangeButton",
            [](UnitListWindow& w) { w.LeaderChangeButton(); }, theme::Tone::Slate);
        w_.leaderButton_->SetIcon("Ui/Crown");
    }

    void AddTabs() {
        std::vector<theme::Tabs::Tab> tabs = {{Ui(UiText::All), {}}};
        // Position 0 is the tab for all units, added above, so the loop starts at 1. The last
        // position, 4, holds tab number 5 and shows the mark of element 4.
        for (int t = 1; t < std::ssize(UnitListWindow::kTabs); ++t) {
            const int element = UnitListWindow::kTabs[t] - 1;
            tabs.push_back({"", theme::syuzokuMark(element)});
        }
        // This top of 0 is provisional, as is the full size of the list's well; PlaceList gives
        // both their real boxes.
        w_.tabsBox_ = &body_.AddChild(Box::TopBand(0, kTabsHeight, 12));
        // The callback receives a position and passes on the tab number: pressing position 4 calls
        // ChageTab(5).
        w_.tabs_ = &theme::AddTabs(*w_.tabsBox_, Box::Fill(), tabs, "UnitListWindow.ChageTab",
                                   [&w = w_](int i) { w.ChageTab(UnitListWindow::kTabs[i]); });
    }

    void AddList() {
        const ui::ListLayout layout{.columns = kColumns, .rowHeight = UnitIcon::kHeight, .gap = 14};
        GameObject& well = ui::AddPanel(body_, Box::Fill(), theme::kWell);
        // The first callback builds a cell, the second fills it for an index. The second reads
        // type and order_ at the time of the call, so a redraw picks up a new mode or sorting. An
        // index beyond order_ throws, so the list must not be given more entries than order_
        // holds.
        w_.list_ = &ui::AddList(
            well, Box::Fill(4), layout, [&w = w_](GameObject& cell) { UnitIcon::Build(cell, w); },
            [&w = w_](GameObject& cell, int index) { cell.Get<UnitIcon>()->ShowItemIcon(w.type, w.order_.at(index)); });
        w_.emptyText_ =
            &ui::AddText(well, Box::CenterBand(0, 200, 60), Label("units.noUnits"), theme::kBody.Colored(theme::kMist));
        w_.listWell_ = &well;
    }

    void AddButtons() {
        w_.buttonRow_ = &body_.AddChild(Box::BottomBand(6, kButtonsHeight - 8, 12));
        // The arena's list is where its fight begins; the deck level is the normal list's.
        const bool fifth = w_.arena_ || App::IsDebug();
        // The count sets the width of the columns, so it must agree with the buttons added below:
        // the fifth is added under the same two conditions. In a debug build the arena's list
        // still gets Start, and its deckLevelButton_ stays null.
        const int count = fifth ? 5 : 4;
        theme::Button& sort = AddButton(
            *w_.buttonRow_, Box::Column(0, count, 10), {}, "SrotButton", [](UnitListWindow& w) { w.SrotButton(); },
            theme::Tone::Slate);
        w_.sortText_ = &sort.Label();
        w_.sortText_->SetStyle(w_.sortText_->Style().Sized(36));
        w_.sortText_->SetText(Ui(UiText::SortRarityHigh));
        w_.modeButton_ = &AddButton(
            *w_.buttonRow_, Box::Column(1, count, 10), Ui(UiText::Equipment), "ModeChangeButton",
            [](UnitListWindow& w) { w.ModeChangeButton(); }, theme::Tone::Slate);
        // The order here is the order of the columns, and FitButtonRow picks out the sort, mode
        // and fifth buttons by their index.
        std::vector<theme::Button*> row = {&sort, w_.modeButton_};
        row.push_back(&AddButton(
            *w_.buttonRow_, Box::Column(2, count, 10), Label("units.removeAll"), "AllEquipeParge",
            [](UnitListWindow& w) { w.AllEquipeParge(); }, theme::Tone::Red));
        row.push_back(&AddButton(
            *w_.buttonRow_, Box::Column(3, count, 10), Ui(UiText::AutoEquip), "AutoEquipe",
            [](UnitListWindow& w) { w.AutoEquipe(); }, theme::Tone::Green));
        if (w_.arena_) {
            row.push_back(&theme::AddButton(
                *w_.buttonRow_, Box::Column(4, count, 10), Ui(UiText::Start), "DungeonControoler.StartTougijyou",
                [] { Hub().homeControoler->dungeonControoler->StartTougijyou(); }, theme::Tone::Gold));
        } else if (App::IsDebug()) {
            // It names the deck level, which nothing else shows.
            w_.deckLevelButton_ = &AddButton(
                *w_.buttonRow_, Box::Column(4, count, 10), {}, "DoLevelUp", [](UnitListWindow& w) { w.DoLevelUp(); },
                theme::Tone::Gold);
            row.push_back(w_.deckLevelButton_);
        }
        FitButtonRow(row);
    }

    // The sort and mode buttons change their labels, so they are given room for the widest they can show.
    void FitButtonRow(const std::vector<theme::Button*>& row) const {
        std::vector<theme::Button::Width> needs;
        // Each button is first measured with the label it has now; those whose label can change
        // are then measured again by their index.
        for (const theme::Button* button : row) needs.push_back(button->Needs());
        needs[0] = Widest(*row[0], {Ui(UiText::SortRarityHigh), Ui(UiText::SortRarityHigh + 1),
                                    Ui(UiText::SortRarityHigh + 2), Ui(UiText::SortRarityHigh + 3)});
        needs[1] = Widest(*row[1], {Ui(UiText::Equipment), Ui(UiText::Accessory)});
        // The developer's deck level button names a level of two figures at most.
        constexpr int kWidestDeckLevel = 99;
        // The deck level button is still without a label at this point, so its own measure would
        // say nothing of the room it needs.
        if (row.size() > 4 && row[4] == w_.deckLevelButton_) {
            needs[4] = Widest(*row[4], {Label("units.deckLevel", kWidestDeckLevel)});
        }
        // The arena's Start is what the list is for there: it is never narrower than the button beside it.
        if (w_.arena_) {
            needs[4] = Widest(*row[4], {Ui(UiText::Start), Ui(UiText::AutoEquip)});
        }
        theme::FitColumns(row, 10, std::move(needs));
    }

    // The two measures are raised separately, so the result may join two labels: needs of 200 and
    // 120 with needs of 180 and 150 give 200 and 150.
    static theme::Button::Width Widest(const theme::Button& button, std::initializer_list<std::string> labels) {
        theme::Button::Width widest{0, 0};
        for (const std::string& label : labels) {
            const theme::Button::Width need = button.Needs(label);
            widest = {std::max(widest.oneLine, need.oneLine), std::max(widest.twoLines, need.twoLines)};
        }
        return widest;
    }

    UnitListWindow& w_;
    GameObject& body_;
};

// The list reaches higher when the mode has no deck to show.
void UnitListWindow::PlaceList() {
    using L = UnitListWindowLayout;
    // In party mode the tabs start at 342, below the totals, and the cells at 464. When browsing
    // they start at 0 and 122, and in the other modes at 96 and 218, which leaves the title its
    // band. Party and browse keep 146 free at the bottom for the button row.
    const float top = type == kParty ? L::kStatsTop + 116 : type == kBrowse ? 0 : L::kDeckTop;
    const float bottom = type == kParty || type == kBrowse ? L::kButtonsHeight + 14 : 8;
    tabsBox_->SetBox(Box::TopBand(top, L::kTabsHeight, 12));
    listWell_->SetBox(Box::Fill(8, top + L::kTabsHeight + 10, 8, bottom));
}

UnitListWindow& UnitListWindow::Build(GameObject& canvas, bool arena) {
    const auto [window, frame] = theme::AddWindowOf<UnitListWindow>(
        canvas, {Ui(UiText::UnitList), {}, "UnitListWindow.CloseWindow"}, [](UnitListWindow& w) { w.CloseWindow(); });
    // Must be set before AddAll, which reads it to choose the deck buttons, their labels and the
    // fifth button.
    window.arena_ = arena;
    window.ribbon_ = frame.title;
    UnitListWindowLayout layout(window, frame.body);
    layout.AddAll();
    return window;
}

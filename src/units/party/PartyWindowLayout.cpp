/*
 * Builds the party window from top to bottom and stores the texts, tiles and buttons that
 * PartyWindow later updates. Nothing is filled in here: the plates and chips stay blank until
 * OpenWindow runs. The caller's edit callback is shared by the five plates and the button below
 * them, while the deck buttons call back into the window.
 */
#include "state/Saved.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/party/PartyWindow.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

// The cost and battle power above, the five members across the middle, the decks and the way to the list below.
class PartyWindowLayout {
public:
    static constexpr Vec2 kSize{1120, 1060};

    PartyWindowLayout(PartyWindow& window, GameObject& body) : w_(window), body_(body) {}

    void AddAll(std::function<void()> edit) {
        // The bands are placed by hand: the chips run from 10 to 120, the plates from 140 to 570
        // and the decks from 600 to 790, so a taller band means moving those under it.
        GameObject& chips = body_.AddChild(Box::TopBand(10, 110, 30));
        w_.costText = &theme::AddChip(chips, Box::Column(0, 2, 30), "Ui/Hourglass");
        w_.powerText_ = &theme::AddChip(chips, Box::Column(1, 2, 30), "Ui/Power");
        // The caption goes on the chip around the text, which is the text's parent.
        ui::AddText(*w_.costText->Object().Parent(), Box::TopLeft(236, -2, 200, 40), Label("units.cost"),
                    theme::kCaption.Sized(30).Left());
        ui::AddText(*w_.powerText_->Object().Parent(), Box::TopLeft(286, -2, 300, 40), Ui(UiText::CombatPower),
                    theme::kCaption.Sized(30).Left());
        // The plates need edit while it still holds the callback; the button below moves it away,
        // so it has to come last.
        AddPlates(edit);
        AddDecks();
        theme::AddButton(body_, Box::BottomBand(20, 132, 200), Label("units.editParty"), "PartyWindow.EditParty",
                         std::move(edit), theme::Tone::Gold);
    }

private:
    // A tap on a member, or on a free place, leads to the list as well.
    void AddPlates(const std::function<void()>& edit) {
        GameObject& row = ui::AddPanel(body_, Box::TopBand(140, 430, 20), theme::kWell);
        for (int slot = 0; slot < std::ssize(w_.partyPlateObj); ++slot) {
            // The 5 has to match the size of partyPlateObj, or the plates no longer share the row
            // evenly.
            GameObject& plate = row.AddChild(Box::Column(slot, 5, 12));
            GameObject& inset =
                ui::AddButton(plate, Box::Fill(0, 16, 0, 16), fmt::format("PartyWindow.Plate:{}", slot), edit);
            ui::AddPanel(inset, Box::Fill(), slot == 0 ? theme::kGildedPlate : theme::kPlate);
            PartyWindow::Plate& p = w_.partyPlateObj[slot];
            p.tile = &theme::AddTile(inset, Box::TopBand(12, 190, 6));
            // PartyWindow::ShowPlates hides this panel through the text's parent, so the text must
            // stay its direct child.
            GameObject& level = ui::AddPanel(*p.tile, Box::BottomBand(4, 50, 24), theme::kWell);
            p.level = &ui::AddText(level, Box::Fill(), {}, theme::kNumber.Sized(36));
            // Two lines at most: a long name shrinks a little rather than leave a word alone on a third.
            p.name = &ui::AddText(inset, Box::BottomBand(50, 92, 8), {}, theme::kBody.Sized(36));
            if (slot == 0) {
                ui::AddImage(inset, Box::TopLeft(30, -20, 70, 70), "Ui/Crown");
            }
        }
    }

    void AddDecks() {
        GameObject& decks = body_.AddChild(Box::TopBand(600, 190, 20));
        ui::AddText(decks, Box::TopBand(0, 56, 0), Label("units.decks"), theme::kHeading.Sized(40));
        GameObject& row = decks.AddChild(Box::BottomBand(0, 124, 0));
        for (int deck = 0; deck < Saved::kDecks; ++deck) {
            // The position in deckButton is the deck's number, which ShowDeckButton relies on.
            // Players see it counted from 1, but DeckChange gets it from 0: the button "1" passes
            // 0.
            w_.deckButton.push_back(&theme::AddButton(
                row, Box::Column(deck, Saved::kDecks, 12), std::to_string(deck + 1),
                fmt::format("PartyWindow.DeckChange:{}", deck), [&w = w_, deck] { w.DeckChange(deck); }));
        }
    }

    PartyWindow& w_;
    GameObject& body_;
};

PartyWindow& PartyWindow::Build(GameObject& canvas, std::function<void()> close, std::function<void()> edit) {
    const theme::Window frame = theme::AddWindow(
        canvas, {Ui(UiText::Party), PartyWindowLayout::kSize, "HomeControoler.ClosePartyWindow", std::move(close)});
    auto& window = frame.root.Add<PartyWindow>();
    PartyWindowLayout(window, frame.body).AddAll(std::move(edit));
    return window;
}

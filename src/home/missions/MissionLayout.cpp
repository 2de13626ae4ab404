/*
 * Builds the mission list, either in a window of its own or inside a place that the caller gives.
 * Both Build and BuildInto end in MissionListLayout::Build, which adds the controller and its
 * list; the list makes its rows through MissionPlateLayout and has ShowPlate fill them.
 */
#include "home/missions/MissionPlate.h"
#include "home/missions/MissiontWindowControoler.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

using LocaraizeText::Ui;

// A plate is a parchment card: the mission and its bar at the left, the reward to claim at the right.
class MissionPlateLayout {
public:
    static MissionPlate& Build(GameObject& cell, MissiontWindowControoler& window) {
        auto& plate = cell.Add<MissionPlate>();
        plate.window_ = &window;
        ui::AddPanel(cell, Box::Fill(), theme::kScroll);
        plate.missionText = &ui::AddText(cell, Box::Fill(36, 18, 330, 96), {}, theme::kReading.Sized(40).Left().Top());
        // The bar is 370 narrower than the card and sits 150 left of its middle, which leaves 35
        // free at the left and 335 at the right, where the reward stands.
        plate.progressBar_ = &theme::AddBar(cell, {{0, 0}, {1, 0}, {-150, 84}, {-370, 34}}, theme::kGood);
        plate.missionProgrresText =
            &ui::AddText(cell, {{0, 0}, {1, 0}, {-150, 36}, {-370, 50}}, {}, theme::kReading.Sized(36).Left());

        GameObject& reward = cell.AddChild(Box::Right(-160, 0, 280, 200));
        // The label stays empty here; ShowPlate sets it, with the tone and whether the button can
        // be pressed.
        plate.button = &theme::AddButton(reward, Box::Bottom(0, 60, 260, 120), {}, "MissionPlate.GetGiftButton",
                                         [&plate] { plate.GetGiftButton(); });
        plate.icon = &ui::AddImage(reward, Box::Top(0, -40, 100, 100), {});
        ui::Text& done = theme::AddTag(cell, Box::Center(60, 10, 300, 90), LocaraizeText::Label("dungeon.clear"),
                                       theme::kGood.Darker(0.3f));
        done.Object().rotation = Euler(0, 0, 8);
        plate.completeMark_ = &done.Object();
        return plate;
    }
};

class MissionListLayout {
public:
    // `root` carries the component and `place` holds the list. In a window they differ, as the
    // place lies under the line of text.
    static MissiontWindowControoler& Build(GameObject& root, GameObject& place) {
        auto& window = root.Add<MissiontWindowControoler>();
        // The row's index is taken as the mission's id, so the missions stand in the order of
        // their ids.
        window.m_scroller = &ui::AddList(
            place, Box::Fill(), {.rowHeight = 250, .gap = 16},
            [&window](GameObject& cell) { MissionPlateLayout::Build(cell, window); },
            [](GameObject& cell, int index) { cell.Get<MissionPlate>()->ShowPlate(index); });
        return window;
    }
};

MissionPlate& MissionPlate::Build(GameObject& cell, MissiontWindowControoler& window) {
    return MissionPlateLayout::Build(cell, window);
}

MissiontWindowControoler& MissiontWindowControoler::Build(GameObject& canvas, std::function<void()> close) {
    const theme::Window frame =
        theme::AddWindow(canvas, {Ui(UiText::MissionList), {}, "HomeControoler.CloseMissionWindow", std::move(close)});
    // Room for the two lines that the Japanese line has.
    constexpr float kLineHeight = 90;
    ui::AddText(frame.body, Box::TopBand(0, kLineHeight), Ui(UiText::ReportMissions), theme::kCaption);
    return MissionListLayout::Build(frame.root, frame.body.AddChild(Box::Fill(0, kLineHeight + 16, 0, 0)));
}

MissiontWindowControoler& MissiontWindowControoler::BuildInto(GameObject& place) {
    // With no window frame around it, one object serves as both root and place.
    GameObject& list = place.AddChild(Box::Fill(), "Missions");
    return MissionListLayout::Build(list, list);
}

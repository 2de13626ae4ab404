#include <fmt/format.h>

#include "battle/party/CharaWindow.h"
#include "battle/skills/FighterMarks.h"
#include "home/input/LongTapButton.h"
#include "theme/Theme.h"

// The face fills the top of the panel and the charge sits on a plate at its foot; the unit's statuses and its raised
// or lowered ATK and DEF line up along the foot of the face.
class CharaWindowLayout {
public:
    static constexpr float kFace = 176;
    static constexpr float kMark = 46;
    static constexpr float kTop = 8;  // from the panel's top to the face's
    static constexpr float kPlateTop = 59;
    static inline const Box kPlate = Box::Bottom(0, 30, 150, 58);
    static constexpr float kFingertipInFace = 50;  // below the face's top

    static CharaWindow& Build(GameObject& parent, const Box& box, int partyID) {
        GameObject& root = parent.AddChild(box, fmt::format("CharaWindow{}", partyID));
        auto& panel = root.Add<CharaWindow>(partyID);
        ui::Button& button = ui::AddButton(root, Box::Fill(), fmt::format("CharaWindow.SkillButton:{}", partyID), {});
        LongTapButton::Attach(button, {.tap = [&panel] { panel.Button(false); },
                                       .longPress = [&panel] { panel.Button(true); },
                                       .longRelease = [&panel] { panel.OffSkillWindow(); }});

        panel.shaken_ = &root.AddChild(Box::Fill(), "Shaken");
        panel.icon_ = &panel.shaken_->AddChild(Box::Fill(), "Icon");
        GameObject& icon = *panel.icon_;
        const float faceY = -kTop - kFace / 2;  // Boxes place their centres.
        panel.skillOKMark_ =
            &theme::AddHalo(icon, Box::Top(0, faceY, kFace * 1.6f, kFace * 1.6f), Color::Hex(0xffd86a));
        ui::AddPanel(icon, Box::Top(0, faceY, kFace + 12, kFace + 12), theme::kPlate);
        panel.tile_ = &theme::AddTile(icon, Box::Top(0, faceY, kFace, kFace));

        panel.countPlate_ = &ui::AddPanel(icon, kPlate, theme::kGildedPlate);
        panel.skillTurnText_ = &ui::AddText(*panel.countPlate_, Box::Fill(4), "", theme::kNumber.Sized(46));

        panel.linkMark_ =
            &ui::AddPanel(icon, Box::TopRight(-18, -18, 54, 54),
                          {theme::kSky, theme::kSky.Darker(0.4f), 27, 3, theme::kCream, theme::kSky.Darker(0.5f), 6})
                 .Object();
        ui::AddImage(*panel.linkMark_, Box::Fill(8), "Ui/Link");
        panel.linkMark_->SetActive(false);

        // The marks line up along the foot of the face. While the unit's skill runs it does not charge, so the time
        // that the skill has left takes the place of the charge.
        panel.marks_ =
            &FighterMarks::Build(icon, Box::Bottom(0, kPlateTop + 6 + kMark / 2, kFace - 8, kMark), kPlate, kMark);
        panel.skillOKMark_->SetActive(false);
        return panel;
    }
};

GameObject& CharaWindow::AddPointingHand() {
    const float panelTop = Object().ActualSize().y / 2;
    return theme::AddPointingHandFromAbove(
        Object(), {0, panelTop - CharaWindowLayout::kTop - CharaWindowLayout::kFingertipInFace});
}

CharaWindow& CharaWindow::Build(GameObject& parent, const Box& box, int partyID) {
    return CharaWindowLayout::Build(parent, box, partyID);
}

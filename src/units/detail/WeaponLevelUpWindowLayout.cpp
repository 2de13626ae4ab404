/*
 * Builds the unit detail window and hands the window object pointers to the parts it will fill
 * later. Build makes the frame, puts the window object on its root and runs the layout over the
 * frame's body, which stacks the bands from top to bottom: portrait with figures, equipment,
 * skills, milestones and foot. The skill detail and the windows for special powers and accessories
 * go on the canvas instead. Texts and pictures that depend on the unit start empty. Presses go
 * back to the window's own methods, and three groups of controls are listed in hideObj for the
 * view-only mode.
 */
#include "data/PlayerData.h"
#include "home/HomeControoler.h"
#include "home/input/RepeatPressButton.h"
#include "platform/app/App.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/detail/AbirtyPlate.h"
#include "units/detail/SkillDetealWindow.h"
#include "units/detail/WeaponLevelUpWindow.h"
#include "units/orbs/OrbEuipeWidow.h"
#include "units/special/SpecialWindow.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

// The portrait with the figures beside it, the level-up, what the unit wears, its two skills, and the milestones
// below, in a list of their own.
class WeaponLevelUpWindowLayout {
public:
    // Has to hold the name, five value rows and two action buttons in the right column. The rim of
    // 8 and the inset of 20, each at top and bottom, leave 780 - 16 - 40 = 724; the rows end at
    // 470 and the actions start at 724 - 236 = 488, so only 18 is spare.
    static constexpr float kTopHeight = 780;
    static constexpr float kFrameRim = 8;
    // Where the picture shows clear, from the left; the figures' veil covers the rest.
    static constexpr float kPortraitWidth = 600;
    static constexpr float kVeilFade = 260;
    // The point that the placement table measures from, from the top left inside the frame: it brings the faces
    // to about kFaceAt, left of the middle of the clear part and high enough for shoulders below.
    static constexpr Vec2 kPictureOrigin{823, -547};
    static constexpr Vec2 kFaceAt{330, 370};
    static constexpr Color kEchoTint = theme::kNight.WithAlpha(0.6f);
    static constexpr Color kVeil = theme::kNight.WithAlpha(0.55f);
    static constexpr Color kBackdropTop = Color::Hex(0xa0a0b8);
    static constexpr float kNameHeight = 84;
    static constexpr float kFigureHeight = 70;
    static constexpr float kActionHeight = 112;
    static constexpr float kActionGap = 12;
    static constexpr float kBandGap = 12;
    // Each band starts where the one above ends plus kBandGap: equipment at 780 + 12 = 792, skills
    // at 792 + 250 + 12 = 1054, milestones at 1054 + 176 + 12 = 1242. Raising one height moves all
    // below it and takes the space from the milestone list, which fills what is left.
    static constexpr float kEquipTop = kTopHeight + kBandGap;
    static constexpr float kEquipHeight = 250;
    // The accessory slots sit a little tighter than the items, to leave the pair beside them room for its labels.
    static constexpr float kOrbsLeft = 360;
    static constexpr float kOrbSide = 136;
    // Measured from centre to centre, so 148 - 136 leaves 12 between neighbouring slots.
    static constexpr float kOrbPitch = 148;
    static constexpr float kLockSide = 76;
    static constexpr struct { float min, max; } kEquipActionsWidth{236, 270};
    static constexpr float kEquipActionsInset = 12;
    static constexpr float kEquipActionType = 38;
    static constexpr float kSkillsTop = kEquipTop + kEquipHeight + kBandGap;
    static constexpr float kSkillsHeight = 176;
    static constexpr float kMilestonesTop = kSkillsTop + kSkillsHeight + kBandGap;
    static constexpr float kFootHeight = 116;
    static constexpr float kPlateHeight = 84;
    static constexpr float kPlateGap = 6;

    WeaponLevelUpWindowLayout(WeaponLevelUpWindow& window, GameObject& body) : w_(window), body_(body) {}

    // AddPortrait has to run before AddFigures, because it creates the column that figures_ points
    // to.
    void AddAll(GameObject& canvas) {
        AddPortrait();
        AddFigures();
        AddEquipment();
        AddSkills();
        AddMilestones();
        AddSkillWindow(canvas);
        w_.specialWindow = SpecialWindow::Build(canvas, [&w = w_] { w.CloseSpecialWindow(); });
        w_.orbEquipeWindow = OrbEuipeWidow::Build(canvas);
    }

private:
    // The action receives the window when the button is pressed. The operation gets the window's
    // name in front, so item slot 1 becomes "WeaponLevelUpWindow.MaterialChangeButton:1".
    template <class Action>
    theme::Button& AddButton(GameObject& parent, const Box& box, std::string_view label, const std::string& operation,
                             Action action, theme::Tone tone = theme::Tone::Blue) {
        // The capture binds to the window itself and the action is copied, because this layout is
        // gone by the time a button is pressed; capturing this would dangle.
        return theme::AddButton(
            parent, box, label, "WeaponLevelUpWindow." + operation, [&w = w_, action] { action(w); }, tone);
    }

    // Hidden when the unit is only looked at.
    template <class T>
    T& Hideable(T& part) {
        // Returns the same part, so that a call can wrap its creation. Registering a group is
        // enough for the children added to it, as they hang below it.
        w_.hideObj.push_back(&static_cast<GameObject&>(part));
        return part;
    }

    // The unit stands large across the whole band, face to the left; its figures sit on a veil at the right.
    void AddPortrait() {
        GameObject& frame = ui::AddPanel(body_, Box::TopBand(0, kTopHeight, 8), theme::kGildedPlate).Object();
        GameObject& inside = frame.AddChild(Box::Fill(kFrameRim));
        // The clip sits on the inner object, so a picture larger than the band is cut at the rim
        // instead of covering it.
        inside.Add<ui::Clip>();
        w_.backdrop_ = &ui::AddPanel(inside, Box::Fill(), {kBackdropTop, theme::kNight, 18});
        // kFaceAt counts y downwards while the box takes it upwards, hence the minus sign.
        // kPictureOrigin is already negative and goes in as it is.
        ui::AddImage(inside, Box::TopLeft(kFaceAt.x, -kFaceAt.y, 900, 900), "Effect/Glow", kWhite.WithAlpha(0.35f))
            .additive = true;
        // A point without size: both pictures hang from its centre, so their offsets count from
        // here and not from a corner of the frame.
        GameObject& origin = inside.AddChild(Box::TopLeft(kPictureOrigin.x, kPictureOrigin.y, 0, 0));
        // The echo first, so that it stands behind.
        w_.icon[1] = &ui::AddImage(origin, Box::Center(0, 0, 0, 0), {}, kEchoTint);
        w_.icon[0] = &ui::AddImage(origin, Box::Center(0, 0, 0, 0));
        // The gradient starts at 600 - 260 = 340 and runs to the right edge, so it also lies under
        // the flat veil that starts at 600. Both come after the pictures in order to darken them.
        ui::AddPanel(inside, Box::Fill(kPortraitWidth - kVeilFade, 0, 0, 0),
                     {.top = kClear, .bottom = kVeil, .sideways = true});
        ui::AddPanel(inside, Box::Fill(kPortraitWidth, 0, 0, 0), ui::PanelStyle::Flat(kVeil));

        w_.zokuseiImage = &ui::AddImage(inside, Box::TopLeft(60, -60, 96, 96));
        w_.weaponIcon = &ui::AddImage(inside, Box::TopLeft(60, -166, 90, 90));
        w_.stars_ = &theme::AddStars(inside, Box::BottomLeft(kPortraitWidth / 2, 44, 240, 56), 3);

        // A strip 600 wide along the left edge and as high as the frame's inside. Both effects use
        // it, so they are centred on the clear part of the picture, not on the whole band.
        const Box clearPart{{0, 0}, {0, 1}, {kPortraitWidth / 2, 0}, {kPortraitWidth, 0}};
        w_.levelUpObj = &inside.AddChild(clearPart);
        theme::AddHalo(*w_.levelUpObj, Box::Center(0, 0, 700, 700), theme::kGold);
        ui::AddText(*w_.levelUpObj, Box::CenterBand(0, 140, 0), Label("units.levelUpBanner"), theme::kBanner.Sized(96));
        // Both effects are built inactive, so nothing shows until the window switches them on.
        w_.levelUpObj->SetActive(false);
        w_.getNewSkillEff = &inside.AddChild(clearPart);
        ui::AddText(*w_.getNewSkillEff, Box::CenterBand(-140, 120, 0), Label("units.newAbility"),
                    theme::kTitle.Sized(64).Colored(theme::kGood));
        w_.getNewSkillEff->SetActive(false);
        // Added last, so that the figures lie over the veil and the picture.
        figures_ = &inside.AddChild(Box::Fill(kPortraitWidth - 8, 20, 16, 20));
    }

    void AddFigures() {
        GameObject& top = *figures_;
        w_.nameText_ = &ui::AddText(top, Box::TopBand(0, kNameHeight, 0), {}, theme::kTitle.Sized(52));
        // Row i starts at 84 + 8 + i * 77, which puts row 0 at 92 and row 4 at 400, ending at 470.
        const auto row = [](int i) {
            return Box::TopBand(kNameHeight + 8 + i * (kFigureHeight + 7), kFigureHeight, 0);
        };
        w_.levelText_ = &theme::AddValueRow(top, row(0), Label("units.level"));
        w_.costText_ = &theme::AddValueRow(top, row(1), Label("units.cost"));
        w_.statText_[0] = &theme::AddValueRow(top, row(2), "ATK");
        w_.statText_[1] = &theme::AddValueRow(top, row(3), "DEF");
        w_.statText_[2] = &theme::AddValueRow(top, row(4), "HP");

        // One above the other, each the column's full width, so that no language has to squeeze its label.
        GameObject& actions = Hideable(top.AddChild(Box::BottomBand(0, 2 * kActionHeight + kActionGap, 0)));
        // Held down, it goes on levelling.
        theme::Button& levelUp = theme::AddButton(actions, Box::TopBand(0, kActionHeight, 0), Label("units.levelUp"),
                                                  "WeaponLevelUpWindow.DoLevelUp", {}, theme::Tone::Gold);
        // The button itself was given an empty action, since the level-up runs from here; an
        // action there as well would make a second path to DoLevelUp.
        RepeatPressButton::Attach(levelUp, [&w = w_] { w.DoLevelUp(); });
        w_.levelUpButton = &levelUp;
        // Label and price share the button's height of 112: the label takes 4 to 60, and the
        // price, 44 high and 8 above the bottom, takes 60 to 104.
        levelUp.Label().Object().SetBox(Box::TopBand(4, 56, 20));
        w_.needGoldText = &ui::AddText(levelUp, Box::BottomBand(8, 44, 20), {}, theme::kNumber.Sized(38));
        AddButton(
            actions, Box::BottomBand(0, kActionHeight, 0), Ui(UiText::LevelReset), "LevelReset",
            [](WeaponLevelUpWindow& w) { w.LevelReset(); }, theme::Tone::Red);
    }

    void AddEquipment() {
        GameObject& panel =
            Hideable(ui::AddPanel(body_, Box::TopBand(kEquipTop, kEquipHeight, 8), theme::kPlate).Object());
        GameObject& items = panel.AddChild(Box::Fill(20, 20, 0, 20));
        ui::AddText(items, Box::TopLeft(190, -16, 380, 44), Ui(UiText::Equipment), theme::kCaption.Left());
        for (int slot = 0; slot < 2; ++slot) {
            const Box box = Box::BottomLeft(90 + slot * 176, 85, 166, 166);
            // The button comes before the tile with the same box, so the tile is drawn over it.
            // The slot is captured by value because the loop variable no longer exists when the
            // press arrives.
            AddButton(
                items, box, {}, fmt::format("MaterialChangeButton:{}", slot),
                [slot](WeaponLevelUpWindow& w) { w.MaterialChangeButton(slot); }, theme::Tone::Slate);
            w_.itemTile_[slot] = &theme::AddTile(items, box);
        }
        // Starts just right of the items: the second item is centred at 90 + 176 = 266 and ends at
        // 266 + 83 = 349, which leaves 11 before 360. The 260 at the right is kept for the pair of
        // buttons.
        w_.orbObj = &items.AddChild(Box::Fill(kOrbsLeft, 0, 260, 0));
        ui::AddText(*w_.orbObj, Box::TopLeft(190, -16, 380, 44), Ui(UiText::Accessory), theme::kCaption.Left());
        for (int slot = 0; slot < 3; ++slot) {
            // The centre of the slot, with 2 to spare at the edge: 70, 218 and 366, so the last
            // slot ends at 434.
            const float middle = kOrbSide / 2 + 2 + slot * kOrbPitch;
            const Box box = Box::BottomLeft(middle, kOrbSide / 2 + 2, kOrbSide, kOrbSide);
            AddButton(
                *w_.orbObj, box, {}, fmt::format("OpenOrbEquipeWindowButton:{}", slot),
                [slot](WeaponLevelUpWindow& w) { w.OpenOrbEquipeWindowButton(slot); }, theme::Tone::Slate);
            w_.orbTile_[slot] = &theme::AddTile(*w_.orbObj, box);
            w_.unlockMark[slot] = &ui::AddImage(*w_.orbObj, box, "Ui/Lock").Object();
            // Keeps the slot's centre but shrinks the lock from the full 136 to 76, so the tile
            // stays visible around it.
            w_.unlockMark[slot]->SetBox(Box::BottomLeft(middle, kOrbSide / 2 + 2, kLockSide, kLockSide));
        }
        // What the view-only window shows in its place.
        w_.viewOnlyNote_ = &ui::AddPanel(body_, Box::TopBand(kEquipTop, kEquipHeight, 8), theme::kWell).Object();
        w_.viewOnlyText_ = &ui::AddText(*w_.viewOnlyNote_, Box::Fill(40, 20, 40, 20), Label("units.viewOnly"),
                                        theme::kBody.Colored(theme::kMist));
        // The pair goes into the hideable panel, so it disappears together with the slots.
        AddEquipActions(panel);
    }

    // The pair beside the slots, at one type size, as wide as the longer label needs within what the slots leave.
    void AddEquipActions(GameObject& panel) {
        // Fills the panel only for now; the real box is set below, once the labels have been
        // measured.
        GameObject& column = panel.AddChild(Box::Fill());
        const std::array<theme::Button*, 2> pair = {
            &AddButton(
                column, Box::TopBand(0, kActionHeight, 0), Ui(UiText::AutoEquip), "AutoEquipeButton",
                [](WeaponLevelUpWindow& w) { w.AutoEquipeButton(); }, theme::Tone::Green),
            &AddButton(
                column, Box::BottomBand(0, kActionHeight, 0), Ui(UiText::Remove), "PageButton",
                [](WeaponLevelUpWindow& w) { w.PageButton(); }, theme::Tone::Slate),
        };
        // The minimum is the starting point, so short labels still give a column 236 wide.
        float width = kEquipActionsWidth.min;
        for (theme::Button* button : pair) {
            ui::Text& label = button->Label();
            // The type size has to be set before Needs is asked, or the width would be measured
            // for another size.
            label.SetStyle(label.Style().Sized(kEquipActionType));
            const theme::Button::Width need = button->Needs();
            // A label that fits on one line within 270 asks for that width; a longer one asks only
            // for its two-line width. With one line of 250 for the first and 300 or two lines of
            // 180 for the second, the column becomes 250.
            width = std::max(width, need.oneLine <= kEquipActionsWidth.max ? need.oneLine : need.twoLines);
        }
        // Even two lines may need more than the slots leave, so the result is capped at 270.
        width = std::min(width, kEquipActionsWidth.max);
        // The box is placed by its centre, so half the width plus the inset puts the right edge 12
        // inside the panel. The height is 2 * 112 + 12 = 236 of the panel's 250.
        column.SetBox(Box::Right(-width / 2 - kEquipActionsInset, 0, width, 2 * kActionHeight + kActionGap));
    }

    void AddSkills() {
        GameObject& row = body_.AddChild(Box::TopBand(kSkillsTop, kSkillsHeight, 8));
        // The order is that of OpenSkillwindow's argument, 0 for the leader skill and 1 for the
        // battle skill. The icon, level and name arrays use the same index.
        const int kinds[2] = {UiText::LeaderSkillTitle, UiText::BattleSkillTitle};
        for (int k = 0; k < 2; ++k) {
            GameObject& plate = ui::AddPanel(row, Box::Column(k, 2, 16), theme::kPlate).Object();
            // Covers the whole plate and is added before its contents, so a press beside the icon
            // or name also opens the detail.
            ui::AddButton(plate, Box::Fill(), fmt::format("WeaponLevelUpWindow.OpenSkillwindow:{}", k),
                          [&w = w_, k] { w.OpenSkillwindow(k); });
            w_.skillIcon_Top[k] = &theme::AddTile(plate, Box::Left(96, 0, 160, 160));
            ui::AddText(plate, Box::Fill(190, 14, 76, kSkillsHeight - 62), Ui(kinds[k]), theme::kCaption.Left());
            // A long name takes a second line rather than shrink.
            w_.skillNameText_[k] =
                &ui::AddText(plate, Box::Fill(190, 62, 20, 8), {}, theme::kBody.Sized(40).Left().Top());
            GameObject& level = ui::AddPanel(*w_.skillIcon_Top[k], Box::BottomBand(4, 46, 24), theme::kWell).Object();
            w_.skillLevelText[k] = &ui::AddText(level, Box::Fill(), {}, theme::kNumber.Sized(34));
            ui::AddImage(plate, Box::TopRight(-40, -38, 56, 56), "Ui/Info");
        }
    }

    void AddMilestones() {
        GameObject& well =
            ui::AddPanel(body_, Box::Fill(8, kMilestonesTop, 8, 8 + kFootHeight + kBandGap), theme::kWell).Object();
        ui::ScrollView& view = ui::AddScrollView(well, Box::Fill(8));
        // Plate j starts at j * 90 + 4, so the twentieth starts at 1714 and ends at 1798.
        for (int j = 0; j < std::ssize(w_.abirtyPlates); ++j) {
            w_.abirtyPlates[j] =
                &AbirtyPlate::Build(view.Content(), Box::TopBand(j * (kPlateHeight + kPlateGap) + 4, kPlateHeight, 4));
        }
        // 20 * 90 + 8 = 1808, which leaves 10 below the last plate when scrolled to the end. It
        // follows the array's size, so the list grows with it.
        view.SetContentHeight(w_.abirtyPlates.size() * (kPlateHeight + kPlateGap) + 8);

        GameObject& buttons = Hideable(body_.AddChild(Box::BottomBand(8, kFootHeight, 8)));
        // The foot buttons are all built with the full box and lie on top of each other until
        // ArrangeFoot spreads them.
        w_.skillLinkButton = &AddButton(buttons, Box::Fill(), Ui(UiText::SkillLink), "OpenSkillLinkWindow",
                                        [](WeaponLevelUpWindow& w) { w.OpenSkillLinkWindow(); });
        w_.skillLinkButton->SetIcon("Ui/Link");
        w_.orbOverviewButton_ = &AddButton(buttons, Box::Fill(), Label("orbs.open"), "OpenOrbOverview",
                                           [](WeaponLevelUpWindow& w) { w.OpenOrbOverview(); });
        w_.orbOverviewButton_->SetIcon("Ui/Kind_5");
        // ArrangeFoot works from this list, so a new foot button has to be added here as well as
        // built.
        w_.footButtons_ = {w_.skillLinkButton, w_.orbOverviewButton_};
        // Outside debug mode the special powers button is not created at all, so the list holds
        // two buttons and not three.
        if (App::IsDebug()) {
            w_.footButtons_.push_back(&AddButton(buttons, Box::Fill(), Label("units.specialPowers"),
                                                 "OpenSpecialWindow",
                                                 [](WeaponLevelUpWindow& w) { w.OpenSpecialWindow(); }));
        }
    }

    void AddSkillWindow(GameObject& canvas) {
        const theme::Window frame = theme::AddWindow(
            canvas, {{}, {1060, 1320}, "WeaponLevelUpWindow.CloseSkillwindow", [&w = w_] { w.CloseSkillwindow(); }});
        w_.skillWindow = &frame.root;
        GameObject& head = frame.body.AddChild(Box::TopBand(10, 190, 20));
        w_.skillIcon = &theme::AddTile(head, Box::Left(90, 0, 180, 180));
        w_.skillKindText = &ui::AddText(head, Box::Fill(210, 10, 90, 110), {}, theme::kCaption.Left());
        w_.skillName = &ui::AddText(head, Box::Fill(210, 64, 90, 20), {}, theme::kTitle.Sized(50).Left());
        // One panel per skill level, 340 apart: 220, 560 and 900, the last ending at 1220.
        // skillDetealWindows has three places, so kSkillLevels must not exceed that.
        for (int level = 0; level < PlayerData::kSkillLevels; ++level) {
            w_.skillDetealWindows[level] =
                &SkillDetealWindow::Build(frame.body, Box::TopBand(220 + level * 340, 320, 20), level);
        }
    }

    WeaponLevelUpWindow& w_;
    GameObject& body_;
    // Null until AddPortrait has run. The column hangs inside the portrait frame, not directly in
    // body_.
    GameObject* figures_ = nullptr;
};

WeaponLevelUpWindow& WeaponLevelUpWindow::Build(GameObject& canvas) {
    const theme::Window frame =
        theme::AddWindow(canvas, {Label("units.detailTitle"), {}, "HomeControoler.CloseUnitDetealWindow", [] {
                                      // The hub is asked at the press and not while building, so
                                      // homeControoler need not be set yet when the window is
                                      // built.
                                      Hub().homeControoler->CloseUnitDetealWindow();
                                  }});
    // The window object belongs to the frame's root; the returned reference is valid as long as
    // that root exists.
    auto& window = frame.root.Add<WeaponLevelUpWindow>();
    // The layout is a temporary that ends with this statement. What must last is kept in the
    // window's fields or in the scene.
    WeaponLevelUpWindowLayout(window, frame.body).AddAll(canvas);
    return window;
}

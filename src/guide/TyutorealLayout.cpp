/*
 * Builds the guide's dialog from code, one for each call of Build, and hands its parts to
 * TyutorealControoler, whose private pointers it fills as a friend. The layout object lives only
 * while Build runs; afterwards the controller works with the pointers alone. Parts are added from
 * back to front: shade, figure, guide's window, forge, buttons, title. Windows, faces and ribbon
 * start hidden, and so does the whole dialog, so nothing shows until a talk turns it on.
 */
#include "guide/GuideTexts.h"
#include "guide/TalkLook.h"
#include "guide/TyutorealControoler.h"
#include "platform/scene/Scene.h"
#include "state/SceneNames.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

// The guide stands at the right, above the box that holds her words; the buttons sit along the box's foot.
class TyutorealLayout {
public:
    explicit TyutorealLayout(TyutorealControoler& guide) : guide_(guide) {}

    void Lay(GameObject& root, bool inBattle) {
        // Nothing beneath the dialog can be tapped while it is open: not the shelf, not the speed button.
        ui::AddPanel(root, Box::Fill(), ui::PanelStyle::Flat(theme::kNight.WithAlpha(0.35f)));
        ui::BlockTaps(root);

        GameObject& guideGroup = root.AddChild(Box::Fill(), "Guide");
        // This group holds only the figure and her faces. The window is a child of the root, so
        // hiding the group leaves the words on screen.
        guide_.hideObj = &guideGroup;
        AddFigure(guideGroup);
        guide_.textWindow[TyutorealControoler::kGuideWindow] =
            &AddWindow(root, guide_.TextLabel[TyutorealControoler::kGuideWindow], inBattle);
        guide_.TYutorealUnitNameText =
            &AddNamePlate(*guide_.textWindow[TyutorealControoler::kGuideWindow], LocaraizeText::Ui(UiText::GuideName));

        // The smith's entry is the whole forge, so one switch shows his figure, name plate and
        // words together. Slot 1 of textWindow and TextLabel stays null, and a loop over either
        // array has to allow for that.
        guide_.textWindow[TyutorealControoler::kSmithWindow] = &AddForge(root, inBattle);

        // One row serves both windows, so it is added after them and lies over whichever is shown.
        AddButtons(root);
        guide_.titleRibbon_ = &root.AddChild(Box::Bottom(0, kWindowTop + 110, 860, 112), "Title");
        guide_.titletText = &theme::AddRibbon(*guide_.titleRibbon_, Box::Fill(), {});
        guide_.titleRibbon_->SetActive(false);
    }

private:
    // The scroll, by its centre's height above the bottom of the screen.
    static constexpr float kWindowY = 320;
    static constexpr Vec2 kWindow = TalkLook::kWindow;
    static constexpr float kWindowTop = kWindowY + kWindow.y / 2;
    // With the centre at kWindowTop - 210 + 1051 / 2, the picture's lower edge falls 210 below the
    // window's top, and that strip is what the window covers.
    static constexpr Vec2 kFigure{860, 1051};
    static constexpr float kButtonWidth = 330;

    // Standing at the right, the feet behind the window.
    static Box FigureBox() { return Box::Bottom(230, kWindowTop - 210 + kFigure.y / 2, kFigure.x, kFigure.y); }

    void AddFigure(GameObject& group) {
        GameObject& figure = ui::AddImage(group, FigureBox(), "People/Guide");
        guide_.figure_ = &figure;
        // Each face is a full-size overlay and a child of the figure, so it moves with her. Its
        // place in the vector equals the number in its picture's name, so the order of adding
        // matters.
        for (int i = 0; i < GuideTexts::kFaces; ++i) {
            GameObject& face = ui::AddImage(figure, Box::Fill(), "People/Guide_" + std::to_string(i));
            face.SetActive(false);
            guide_.face.push_back(&face);
        }
        // She steps in from the side and settles; on real time, since a held battle has no time of its own.
        const Vec3 at = figure.position;
        // The resting place was read before a tween could move the figure; read during a step-in,
        // it would give a shifted end point. The fade is 0.1 s shorter than the move.
        guide_.unitTW.push_back(
            &Tween::On(figure).Move(at + Vec3(160, 0, 0), at, 0.35f, Ease::OutCubic).Keep().Unscaled());
        guide_.unitTW.push_back(&Tween::On(figure).Fade(0, 1, 0.25f).Keep().Unscaled());
    }

    GameObject& AddWindow(GameObject& root, ui::Text*& label, bool inBattle) {
        GameObject& window = root.AddChild(Box::Bottom(0, kWindowY, kWindow.x, kWindow.y), "Words");
        ui::AddPanel(window, Box::Fill(), inBattle ? theme::kGildedPlate : theme::kScroll);
        label = &ui::AddText(
            window, Box::Fill(TalkLook::kTextMargin, TalkLook::kTextTop, TalkLook::kTextMargin, TalkLook::kTextBottom),
            {}, TalkLook::Words(inBattle));
        theme::EaseInWhenShown(window);
        window.SetActive(false);
        return window;
    }

    static ui::Text& AddNamePlate(GameObject& window, std::string_view name) {
        GameObject& plate = ui::AddPanel(window, Box::TopLeft(230, -4, 380, 96), theme::kGildedPlate);
        return ui::AddText(plate, Box::Fill(20, 6, 20, 6), name, theme::kHeading.OneLine());
    }

    // The blacksmith stands where the guide would, over a window of his own.
    GameObject& AddForge(GameObject& root, bool inBattle) {
        GameObject& forge = root.AddChild(Box::Fill(), "Forge");
        ui::AddImage(forge, FigureBox(), "People/Blacksmith");
        GameObject& words = AddWindow(forge, guide_.TextLabel[TyutorealControoler::kSmithWindow], inBattle);
        AddNamePlate(words, LocaraizeText::Label("guide.smith"));
        // AddWindow returns its window hidden. Here the forge is the switch, so the words must be
        // active inside it, or the smith would appear without them.
        words.SetActive(true);
        forge.SetActive(false);
        return forge;
    }

    void AddButtons(GameObject& root) {
        // The row's centre is 90 above the window's lower edge and its height is 124, which leaves
        // 28 beneath it and 40 at either side.
        GameObject& row = root.AddChild(Box::Bottom(0, kWindowY - kWindow.y / 2 + 90, kWindow.x - 80, 124), "Buttons");
        // The button handlers capture the controller and not this layout, which is gone by the
        // time a button is tapped.
        TyutorealControoler& guide = guide_;
        guide_.BackButtonObj =
            &theme::AddButton(
                 row, Box::Left(kButtonWidth / 2, 0, kButtonWidth, 124), LocaraizeText::Label("guide.back"),
                 "TyutorealControoler.BackButton", [&guide] { guide.BackButton(); }, theme::Tone::Slate)
                 .Object();
        guide_.nextButton =
            &theme::AddButton(
                 row, Box::Right(-kButtonWidth / 2, 0, kButtonWidth, 124), LocaraizeText::Ui(UiText::Next),
                 "TyutorealControoler.NextButton", [&guide] { guide.NextButton(); }, theme::Tone::Gold)
                 .Object();
        // Close takes the same box as Next, so the two are to be shown in turn, never together.
        guide_.closeButton =
            &theme::AddButton(
                 row, Box::Right(-kButtonWidth / 2, 0, kButtonWidth, 124), LocaraizeText::Label("guide.close"),
                 "TyutorealControoler.OKButton", [&guide] { guide.OKButton(); }, theme::Tone::Green)
                 .Object();
    }

    TyutorealControoler& guide_;
};

TyutorealControoler& TyutorealControoler::Build() {
    GameObject& canvas = ui::Canvas::Create("Guide", theme::Layer::Guide);
    GameObject& root = canvas.AddChild(Box::Fill(), "Dialog");
    auto& guide = root.Add<TyutorealControoler>();
    // The battle style is chosen here once, from the scene's name, and stays for the life of the
    // dialog.
    TyutorealLayout(guide).Lay(root, Scene::Name() == SceneName::Battle);
    root.SetActive(false);
    return guide;
}

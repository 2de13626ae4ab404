/*
 * Builds the screen of the opening story and leaves pointers to its parts in the story's
 * behaviour, which works with them later. Build makes the canvas, adds the behaviour to it, and
 * has the layout fill the stage with the pictures and the intro's figures before the text and the
 * controls go on the canvas itself. That order is the order of depth: what is added later stands
 * in front. The pointers own nothing, and the layout itself is gone once Build returns.
 */
#include "home/story/OpningControoler.h"
#include "state/text/LocaraizeText.h"
#include "theme/FadeSheet.h"
#include "theme/Theme.h"

using LocaraizeText::Label;

// The story's pictures fill the screen behind the text; the intro's figures stand in front of them.
class OpningControolerLayout {
public:
    explicit OpningControolerLayout(OpningControoler& story) : story_(story) {}

    void AddPictures(GameObject& stage) {
        // The paths stand in the order of StoryLines::Picture, whose values index them:
        // MonstersHall is 1, so the story opens on Story_1.
        constexpr std::array<const char*, StoryLines::Pictures> kPaths = {"Background/Story_0", "Background/Story_1",
                                                                          "Background/Story_2"};
        for (int i = 0; i < StoryLines::Pictures; ++i) {
            GameObject& picture = theme::AddBackdrop(stage, kPaths[i]).Object();
            // The other pictures are active but fully transparent, so showing one is a matter of
            // alpha alone.
            picture.alpha = i == StoryLines::MonstersHall ? 1 : 0;
            story_.pictures_[i] = &picture;
        }
        // The words need a darker middle to stand on.
        ui::AddPanel(stage, Box::Fill(), ui::PanelStyle::Flat(theme::kNight.WithAlpha(0.3f)));
        ui::AddImage(stage, Box::Fill(), "Effect/Vignette", theme::kNight.WithAlpha(0.85f)).fit =
            ui::Image::Fit::Stretch;
    }

    void AddIntro(GameObject& stage) {
        GameObject& enemy = ui::AddImage(stage, Box::Center(0, 60, 900, 900), "People/Monster");
        story_.enemySprite = &enemy;
        GameObject& hero = ui::AddImage(stage, Box::Center(260, -120, 760, 930), "People/Hero");
        hero.alpha = 0;
        story_.hero_ = &hero;
        ui::Image& slash = ui::AddImage(stage, Box::Center(0, 60, 1500, 1500), "Effect/Slash", kWhite);
        slash.additive = true;
        slash.Object().rotation = Euler(0, 0, -30);
        slash.Object().SetActive(false);
        story_.slashEff = &slash.Object();
        GameObject& flash = ui::AddPanel(stage, Box::Fill(), ui::PanelStyle::Flat(kWhite));
        flash.SetActive(false);
        story_.flash_ = &flash;
    }

    void AddText(GameObject& canvas) {
        // The tap area covers the whole canvas, so the skip button has to be added after it to lie
        // in front and get its own taps.
        ui::Control& tapArea =
            ui::AddPanel(canvas, Box::Fill(), {}).Object().Add<ui::Control>("OpningControoler.DoClick");
        story_.tapArea_ = &tapArea;

        ui::Text& text = ui::AddText(canvas, Box::Fill(70, 380, 70, 380), {},
                                     theme::kTitle.Sized(64).Colored(theme::kCream).Outlined(6));
        text.Object().SetActive(false);
        story_.TextLabel = &text;
        story_.textTween_ = &Tween::On(text.Object()).Fade(0, 1, 0.5f, Ease::OutQuad).Keep();

        GameObject& hint = canvas.AddChild(Box::Bottom(0, 240, 600, 160), "TapHint");
        theme::Bob(ui::AddImage(hint, Box::Top(0, -40, 80, 80), "Ui/ArrowDown", theme::kPaleGold), 12, 0.7f);
        ui::AddText(hint, Box::BottomBand(0, 60), Label("story.tap"), theme::kCaption.Outlined(4));
        hint.SetActive(false);
        story_.tapHint_ = &hint;

        // The click handler captures the story by reference and not the layout, which is a local
        // of Build and no longer exists when the player taps.
        theme::Button& skip = theme::AddButton(
            canvas, Box::TopRight(-180, -90, 300, 120), Label("story.skip"), "OpningControoler.SkipButton",
            [&story = story_] { story.SkipButton(); }, theme::Tone::Slate);
        skip.Label().SetStyle(skip.Label().Style().OneLine());
        story_.skipButton = &skip.SetIcon("Ui/ArrowRight").Object();
        story_.backFeed = &theme::FadeSheet::Build();
        story_.backFeed->Lift();
    }

private:
    OpningControoler& story_;
};

OpningControoler& OpningControoler::Build() {
    GameObject& canvas = ui::Canvas::Create("Story");
    auto& story = canvas.Add<OpningControoler>();
    OpningControolerLayout layout(story);
    GameObject& stage = canvas.AddChild(Box::Fill(), "Stage");
    layout.AddPictures(stage);
    layout.AddIntro(stage);
    layout.AddText(canvas);
    return story;
}

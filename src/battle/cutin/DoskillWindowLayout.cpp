/*
 * Builds the cut-in's object tree once for a side and hands its parts to the window through
 * private pointers. DoskillWindow uses those pointers without testing them, so each must be set
 * here before the window is shown. Both sides share one structure and differ in colours and object
 * name. The tree starts inactive and waits for ShowSkillWindow.
 */
#include "battle/cutin/DoskillWindow.h"
#include "theme/Theme.h"

// A band across the screen, the caster standing in it, and the skill's name with its line along its foot. The party's
// band is gold on indigo, the enemy's blood red.
class DoskillWindowLayout {
public:
    static constexpr float kBandHeight = 820;
    static constexpr float kBandY = 150;

    struct Look {
        Color top, bottom, rim, glow;
    };

    static DoskillWindow& Build(GameObject& canvas, bool forParty) {
        const Look look =
            forParty ? Look{Color::Hex(0x2d2470), Color::Hex(0x0f0b2c), theme::kGold, Color::Hex(0xffd36a)}
                     : Look{Color::Hex(0x5a0d1c), Color::Hex(0x16030a), Color::Hex(0xff5a4a), Color::Hex(0xff6a3a)};
        GameObject& root = canvas.AddChild(Box::Fill(), forParty ? "PartyCutIn" : "EnemyCutIn");
        auto& window = root.Add<DoskillWindow>();
        ui::AddPanel(root, Box::Fill(), ui::PanelStyle::Flat(Color::Hex(0x05040c, 0.45f)));
        // The root fills the canvas, so while the cut-in is active taps do not reach what lies
        // beneath it.
        ui::BlockTaps(root);

        GameObject& band = root.AddChild(Box::CenterBand(kBandY, kBandHeight), "Band");
        window.band_ = &band;
        // The rim panel reaches past the band, and the inside is set in by 10 at top and bottom,
        // so the rim shows as an edge along both.
        ui::AddPanel(band, Box::Fill(-8), {look.rim.Lighter(0.3f), look.rim.Darker(0.3f), 0, 0, {}, {}, 30});
        GameObject& inside = ui::AddPanel(band, Box::Fill(0, 10, 0, 10), {look.top, look.bottom});
        // Cuts the speed lines, the 1300-wide halo and the sliding picture off at the band, which
        // is only 820 high.
        inside.Add<ui::Clip>();
        ui::Image& lines = ui::AddImage(inside, Box::Fill(), "Effect/SpeedLines", look.glow.WithAlpha(0.35f));
        lines.additive = true;
        lines.fit = ui::Image::Fit::Cover;
        theme::AddHalo(inside, Box::Center(-120, 40, 1300, 1300), look.glow);

        GameObject& stage = inside.AddChild(Box::Fill(), "Stage");
        window.image_ = &ui::AddImage(stage, Box::Center(0, 0, 1, 1));
        // The picture is the image's own object, so Animate moves it and Place scales it without a
        // separate holder.
        window.picture_ = &window.image_->Object();

        // The words sit on a shadow that rises from the band's foot.
        GameObject& words = inside.AddChild(Box::BottomBand(0, 300), "Words");
        window.words_ = &words;
        ui::AddPanel(words, Box::Fill(), {Color::Hex(0x000000, 0), Color::Hex(0x05030f, 0.9f)});
        // Of the 300 units of height the name gets 120 and the line below it 116, with 10 between
        // them.
        window.text_[0] = &ui::AddText(words, Box::Fill(60, 30, 60, 150), {},
                                       theme::kTitle.Sized(92).Colored(look.glow.Lighter(0.4f)).Right().OneLine());
        window.text_[1] = &ui::AddText(words, Box::Fill(60, 160, 60, 24), {}, theme::kOverScene.Sized(46).Right());
        root.SetActive(false);
        return window;
    }
};

DoskillWindow& DoskillWindow::Build(GameObject& canvas, bool forParty) {
    return DoskillWindowLayout::Build(canvas, forParty);
}

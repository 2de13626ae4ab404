/*
 * Builds the settings window: a scrolling list of rows that ends with the review button, and a
 * fixed band of links beneath it. A short-lived layout object does the work, holding the window,
 * the scroll view and the height used so far, which grows as rows are added. Buttons call
 * SettingWindow methods, the sound switch or the actions in the caller's Plan. Controls that must
 * change their look later are stored in the window's private fields, so the rows have to exist
 * before the window shows any values.
 */
#include "home/settings/SettingWindow.h"
#include "home/sound/SoundController.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

// One row under the other, each a caption at the left and its controls at the right.
class SettingWindowLayout {
public:
    using Action = void (SettingWindow::*)();

    // The 150 kept clear below the list is where Build puts the links, which span 6 to 130 from
    // the bottom and do not scroll.
    SettingWindowLayout(SettingWindow& window, GameObject& body)
        : window_(window), view_(ui::AddScrollView(body, Box::Fill(0, 0, 0, 150))) {}

    void AddRows() {
        SettingWindow& w = window_;
        AddLanguages();
        // The sound controller is looked up at the press, not here, so building the window does
        // not depend on one being there.
        w.soundButton_ = &theme::AddButton(AddRow(Label("settings.sound")), Box::Fill(), {},
                                           "SoundController.SoundSwich", [] { Hub().soundController->SoundSwich(); });
        w.bgmVol =
            AddVolume(Label("settings.music"), "BGMVol", &SettingWindow::BGMVolNuinas, &SettingWindow::BGMVolPlus);
        w.seVol = AddVolume(Label("settings.effects"), "SEVol", &SettingWindow::SEVolNuinas, &SettingWindow::SEVolPlus);

        GameObject& rates = AddRow(Label("settings.frameRate"));
        w.fps30_ = &AddButton(rates, Box::Column(0, 2, 10), "30 FPS", "FPS30Button", &SettingWindow::FPS30Button);
        w.fps60_ = &AddButton(rates, Box::Column(1, 2, 10), "60 FPS", "FPS60Button", &SettingWindow::FPS60Button);

        w.graficSettingText =
            AddChoice(UiText::PerformanceSettings, "GraficSettingButton", &SettingWindow::GraficSettingButton);
        w.autoSellText = AddChoice(UiText::AutoSellEquipment, "AutoItemSellButton", &SettingWindow::AutoItemSellButton);
        w.cameraShakeText = AddChoice(UiText::CameraShake, "CameraShakeButton", &SettingWindow::CameraShakeButton);
        w.SkillEffText = AddChoice(UiText::SkillAnimation, "SkillEffButton", &SettingWindow::SkillEffButton);
        w.TextDontShowText = AddChoice(UiText::DamageText, "TextShowButton", &SettingWindow::TextShowButton);
        w.SafeAreaText = AddChoice(UiText::SafeAreaUi, "SafeAreaButton", &SettingWindow::SafeAreaButton);
    }

    // Must come last: the content height is fixed from y_ here, and a row added afterwards would
    // lie beyond what can be scrolled to.
    void AddReview(std::function<void()> askForReview) {
        theme::AddButton(AddRow(Label("settings.review")), Box::Fill(), Label("review.write"),
                         "ScialWindow.ShowReviewWindow", std::move(askForReview), theme::Tone::Gold)
            .SetIcon("Ui/Star_0");
        view_.SetContentHeight(y_);
    }

    // The action captures the window itself and not the layout, which is gone when Build returns;
    // a captured this would dangle by the first press.
    theme::Button& AddButton(GameObject& parent, const Box& box, std::string_view label, const std::string& operation,
                             Action action) {
        return theme::AddButton(parent, box, label, "SettingWindow." + operation,
                                [&window = window_, action] { (window.*action)(); });
    }

private:
    static constexpr float kRowHeight = 132;
    static constexpr float kGap = 8;

    // Stacks plates downwards: the language plate takes 0 to 210 and moves y_ to 218, so the sound
    // row takes 218 to 350 and the next begins at 358.
    GameObject& AddPlate(float height) {
        GameObject& plate = ui::AddPanel(view_.Content(), Box::TopBand(y_, height, 12), theme::kWell);
        y_ += height + kGap;
        return plate;
    }

    // Returns the place for the controls.
    GameObject& AddRow(std::string_view caption) {
        constexpr float kControlsWidth = 560;
        GameObject& plate = AddPlate(kRowHeight);
        // The caption stops 584 short of the right edge, clear of the controls, which are 560 wide
        // and centred 288 in, leaving 8 at the edge.
        ui::AddText(plate, Box::Fill(32, 0, kControlsWidth + 24, 0), caption, theme::kBody.Left());
        return plate.AddChild(Box::Right(-kControlsWidth / 2 - 8, 0, kControlsWidth, 120));
    }

    theme::Button* AddChoice(int caption, const std::string& operation, Action action) {
        return &AddButton(AddRow(Ui(caption)), Box::Fill(), {}, operation, action);
    }

    SettingWindow::VolumeRow AddVolume(std::string_view caption, const std::string& name, Action lower, Action raise) {
        GameObject& row = AddRow(caption);
        AddButton(row, Box::Left(60, 0, 120, 120), {}, name + "Nuinas", lower).SetIcon("Ui/ArrowLeft");
        AddButton(row, Box::Right(-60, 0, 120, 120), {}, name + "Plus", raise).SetIcon("Ui/ArrowRight");
        // Bar and number share one box, whose side margins of 134 clear the 120 wide arrows by 14.
        ui::Slider& bar = theme::AddBar(row, Box::CenterBand(0, 72, 134), theme::kGold);
        return {&ui::AddText(row, Box::CenterBand(0, 72, 134), {}, theme::kNumber), &bar};
    }

    // Each language is named in its own words, for the player who cannot read the present one.
    void AddLanguages() {
        // A name's position is the number passed to LangageButton, so the order matters, and
        // lamgageButton has room for just these five.
        constexpr std::array kNames = {"日本語", "English", "한국어", "繁體中文", "Indonesia"};
        GameObject& plate = AddPlate(210);
        ui::AddText(plate, Box::TopBand(12, 60, 32), Ui(UiText::Language), theme::kBody.Left());
        GameObject& row = plate.AddChild(Box::BottomBand(8, 120, 8));
        for (int i = 0; i < std::ssize(kNames); ++i) {
            window_.lamgageButton[i] = &theme::AddButton(row, Box::Column(i, kNames.size(), 8), kNames[i],
                                                         fmt::format("SettingWindow.LangageButton:{}", i),
                                                         [&window = window_, i] { window.LangageButton(i); });
            ui::Text& label = window_.lamgageButton[i]->Label();
            label.SetStyle(label.Style().Sized(38).OneLine());
        }
    }

    SettingWindow& window_;
    ui::ScrollView& view_;
    float y_ = 0;
};

// Leaves the volumes and choices blank; LoadSetting is not called here and has to follow for the
// saved values to appear. The plan's actions are moved out one by one, so the plan is spent
// afterwards.
SettingWindow& SettingWindow::Build(GameObject& canvas, Plan plan) {
    const theme::Window frame = theme::AddWindow(
        canvas, {Ui(UiText::Settings), {}, "HomeControoler.CloseSettingWindow", std::move(plan.close)});
    auto& window = frame.root.Add<SettingWindow>();
    SettingWindowLayout layout(window, frame.body);
    layout.AddRows();
    layout.AddReview(std::move(plan.askForReview));

    GameObject& links = frame.body.AddChild(Box::BottomBand(6, 124, 12));
    layout.AddButton(links, Box::Column(0, 3, 10), Label("settings.controls"), "ButtonSEtting",
                     &SettingWindow::ButtonSEtting);
    layout.AddButton(links, Box::Column(1, 3, 10), Label("settings.moreGames"), "GameWebJumpButon",
                     &SettingWindow::GameWebJumpButon);
    theme::AddButton(links, Box::Column(2, 3, 10), Label("settings.privacy"), "HomeControoler.PrivacyPolicyJump",
                     std::move(plan.showPrivacyPolicy));
    return window;
}

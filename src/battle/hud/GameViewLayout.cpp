/*
 * Builds the view's bars, windows and texts into the regions of the HUD and stores pointers to
 * them in the GameView. GameView::Build adds the view to the top region, lets a short-lived
 * GameViewLayout fill in the private pointers as a friend, and returns the finished view. The
 * burst, the finds and the step texts use these pointers without a null check, so a view has to
 * come from Build. Windows and texts that come and go are created once here, hidden, and later
 * only switched on and off.
 */
#include <fmt/format.h>

#include "battle/finds/FindPopup.h"
#include "battle/hud/GameView.h"
#include "data/ids/ObjectId.h"
#include "platform/ui/Element.h"
#include "state/GlobalParam.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

using LocaraizeText::Label;

namespace {

constexpr Color kEnemyHp = Color::Hex(0xe5484d);
constexpr Color kPartyHp = Color::Hex(0x4fd47a);
// Slightly see-through, because the barrier's slider lies on the same track as the HP fill, which
// stays visible beneath it.
constexpr Color kBarrier = Color::Hex(0x7fd6ff, 0.85f);
constexpr Color kBurst = Color::Hex(0xff9a2e);
constexpr Color kSlotGold = Color::Hex(0xffd34d);

// A darkening at the top and the bottom of the screen, so that the HUD reads over any place.
void AddShade(GameObject& parent, const Box& box, bool fromTop) {
    // Both ends have the same colour and differ only in alpha, so that the gradient fades out
    // without shifting to another tint.
    const Color dark = theme::kNight.WithAlpha(0.82f);
    const Color clear = theme::kNight.WithAlpha(0);
    ui::AddPanel(parent, box, fromTop ? ui::PanelStyle{dark, clear} : ui::PanelStyle{clear, dark});
}

}  // namespace

// Lays the view's part of the HUD out: the rooms and the enemy at the top, the party and the burst at the bottom,
// and over them all the windows and texts that come and go.
class GameViewLayout {
public:
    GameViewLayout(GameView& view, const HudLayout::Regions& hud) : view_(view), hud_(hud) {}

    // The popups region is filled in the order of these calls: first the burst's ready text, then
    // the skill windows, the step texts, the cut-in and last the find popup. A part added later
    // joins after those already there, so a new order here can change what covers what.
    void AddAll() {
        AddShade(hud_.top, Box::TopBand(0, 430), true);
        AddShade(hud_.bottom, Box::BottomBand(0, 540), false);
        AddRoomsLabel();
        AddEnemyBar();
        AddEnemyTurn();
        AddSlotGauge();
        AddCombo();
        AddPartyBar();
        AddBurst();
        AddSkillWindows();
        AddGameTexts();
        AddBurstCutIn();
        view_.findPopup_ = &FindPopup::Build(hud_.popups);
    }

private:
    void AddRoomsLabel() {
        ui::PanelStyle style = theme::kWell;
        style.radius = 46;
        GameObject& plate = ui::AddPanel(hud_.top, HudLayout::kRoomsLabel, style);
        ui::AddImage(plate, Box::Left(50, 0, 72, 72), "Ui/DoorFrame");
        view_.nokoriText = &ui::AddText(plate, Box::Fill(96, 4, 20, 4), {}, theme::kNumber.Sized(40));
    }

    void AddEnemyBar() {
        // The whole of the enemy's region comes and goes with the enemy.
        GameObject& bar = hud_.enemy.AddChild(Box::Fill(), "EnemyBar");
        // Points at the region and not at the bar, so that the turn badge, which AddEnemyTurn puts
        // into the same region, is switched along with it.
        view_.enemyHPBar_ = &hud_.enemy;
        ui::AddPanel(bar, HudLayout::kEnemyPlate, theme::kPlate);
        view_.enemyBar_.fill = &theme::AddBar(bar, HudLayout::kEnemyHpBar, kEnemyHp);
        // The barrier goes into the fill's own track, so that both sliders have the same extent
        // and can be compared by eye.
        GameObject& track = *view_.enemyBar_.fill->Object().Parent();
        view_.enemyBar_.barrier = &ui::AddSlider(track, Box::Fill(), theme::BarFill(kBarrier));
        view_.enemyBar_.barrier->SetValue(0);
        view_.enemyHPText_ =
            &ui::AddText(bar, HudLayout::kEnemyHpBar, {}, theme::kNumber.Sized(40).Right().Outlined(4));
        view_.enemyHPText_->Object().size.x -= 40;
    }

    void AddEnemyTurn() {
        GameObject& badge = ui::AddPanel(hud_.enemy, HudLayout::kEnemyTurn,
                                         {Color::Hex(0x5a1f2a), Color::Hex(0x26090f), 75, 5, theme::kPaleGold,
                                          theme::kBronze, 14, kBlack.WithAlpha(0.6f), 6});
        view_.enemyTurnBadge_ = &badge;
        ui::AddImage(badge, Box::Top(0, -30, 56, 56), "Ui/Sword");
        view_.enemyAttackTurn = &ui::AddText(badge, Box::Bottom(0, 52, 130, 80), "0", theme::kNumber.Sized(64));
    }

    void AddSlotGauge() {
        // The slot coins in stock, by the slot coin's own picture.
        GameObject& panel = hud_.top.AddChild(HudLayout::kSlotGauge, "SlotGauge");
        view_.slotPanel_ = &panel;
        view_.slotBar = &theme::AddBar(panel, Box::Fill(40, 0, 0, 0), kSlotGold);
        ui::AddImage(panel, Box::Left(10, 0, 80, 80), fmt::format("Object/Object_{}", ObjectId::SlotCoin));
        view_.slotBar->SetValue(0);
        panel.SetActive(false);
    }

    void AddCombo() {
        GameObject& combo = hud_.top.AddChild(HudLayout::kCombo, "Combo");
        view_.comboPanel_ = &combo;
        GameObject& count = combo.AddChild(Box::Top(0, -70, 300, 140));
        view_.comboCountText_ =
            &ui::AddText(count, Box::Fill(), {}, theme::kBanner.Sized(120).Colored(theme::kGold).OneLine());
        ui::AddText(combo, Box::Top(0, -160, 300, 50), "COMBO", theme::kTitle.Sized(46).OneLine());
        view_.comboBonusText_ =
            &ui::AddText(combo, Box::Top(0, -212, 300, 50), {}, theme::kNumber.Sized(44).Colored(theme::kGood));
        view_.comboDamageText_ = &ui::AddText(combo, Box::Top(0, -258, 300, 44), {}, theme::kNumber.Sized(38));
        combo.SetActive(false);
    }

    void AddPartyBar() {
        ui::AddPanel(hud_.bottom, HudLayout::kPartyPlate, theme::kPlate);
        view_.partyBar_.fill = &theme::AddBar(hud_.bottom, HudLayout::kPartyHpBar, kPartyHp);
        GameObject& track = *view_.partyBar_.fill->Object().Parent();
        view_.partyBar_.barrier = &ui::AddSlider(track, Box::Fill(), theme::BarFill(kBarrier));
        view_.partyBar_.barrier->SetValue(0);
        // The heart hangs on the track as well, and the left inset of 70 below makes room for it
        // beside the text.
        ui::AddImage(track, Box::Left(0, 0, 84, 84), "Ui/Heart");
        view_.HPText = &ui::AddText(track, Box::Fill(70, 0, 24, 0), {}, theme::kNumber.Sized(40));
    }

    void AddBurst() {
        GameObject& gauge = ui::AddPanel(hud_.bottom, HudLayout::kBurst, theme::kPlate);
        view_.limitBreakObj[0] = &gauge;
        ui::AddText(gauge, Box::TopBand(6, 44, 4), Label("battle.burst"),
                    theme::kTitle.Sized(34).Colored(kBurst).OneLine());
        // The bar stands between the two texts. The name ends at 6 + 44 = 50 from the top, where
        // the bar begins at 56; the percentage ends at 8 + 48 = 56 from the bottom, where the bar
        // stops at 60.
        view_.limitBreakSlider =
            &theme::AddBar(gauge, Box::Fill(30, 56, 30, 60), kBurst, ui::Slider::Direction::Upwards);
        view_.limitBreakText = &ui::AddText(gauge, Box::BottomBand(8, 48, 4), "0%", theme::kNumber.Sized(38));

        // Over the gauge, once it is full.
        GameObject& panel = hud_.bottom.AddChild(HudLayout::kBurst, "BurstButton");
        // Two switches lie one inside the other. This panel holds the button's place and is hidden
        // when the burst ends; its child, kept as limitBreakButton_, is shown only once the gauge
        // is full. The panel can therefore be active with nothing to see in it.
        view_.limitBreakObj[1] = &panel;
        // A fiery rim glows round the button.
        GameObject& ready = panel.AddChild(Box::Fill(), "Ready");
        // The negative inset makes this panel reach 8 beyond the button on each side, which leaves
        // a rim to see.
        ui::AddPanel(ready, Box::Fill(-8),
                     {.top = kBurst,
                      .bottom = kBurst.Darker(0.4f),
                      .radius = 34,
                      .shadow = 36,
                      .shadowColor = kBurst.WithAlpha(0.85f)});
        // The lambda binds the view itself and not the layout, which is gone as soon as Build
        // returns, while the button lives on.
        auto& button = theme::AddButton(
            ready, Box::Fill(), Label("battle.burstGo"), "GameView.LimitBreakButton",
            [&view = view_] { view.LimitBreakButton(); }, theme::Tone::Red);
        button.Label().SetStyle(theme::kTitle.Sized(56).Colored(theme::kPaleGold).OneLine());
        ready.SetActive(false);
        view_.limitBreakButton_ = &ready;
        // Lies in the popups region and not in the button's panel, so hiding the panel does not
        // take it away; LimitBreakButton has to hide it separately.
        view_.breakText = &ui::AddText(hud_.popups, Box::Center(0, 260, 1100, 160), Label("battle.burstReady"),
                                       theme::kBanner.Sized(110).Colored(kBurst))
                               .Object();
        view_.breakText->SetActive(false);
    }

    void AddSkillWindows() {
        GameObject& window = ui::AddPanel(hud_.popups, Box::Bottom(0, 880, 1120, 420), theme::kScroll);
        view_.skillWindow = &window;
        // Whose skill it is, on a tag over the parchment's top edge.
        view_.nameText = &theme::AddTag(window, Box::TopLeft(260, 4, 460, 66), {}, theme::kBronze);
        view_.skillText[0] = &ui::AddText(window, Box::TopBand(78, 70, 40), {}, theme::kReading.Sized(52).Left());
        view_.skillText[1] = &ui::AddText(window, Box::Fill(40, 160, 40, 90), {}, theme::kReading.Left().Top());
        // The count has an object of its own, so that it can be left out while the rest of the
        // window stays.
        GameObject& count = window.AddChild(Box::BottomRight(-200, 50, 360, 70));
        view_.CTTextObj = &count;
        ui::AddText(count, Box::Fill(0, 0, 110, 0), LocaraizeText::Ui(UiText::SkillCount),
                    theme::kReading.Sized(38).Right());
        view_.skillText[2] = &ui::AddText(count, Box::Right(-50, 0, 100, 70), {}, theme::kReading.Sized(56).OneLine());
        window.SetActive(false);

        // Lies higher than the skill window, at 1330 against 880, and clear of it, so that both
        // can be open together.
        GameObject& leader = ui::AddPanel(hud_.popups, Box::Bottom(0, 1330, 1120, 360), theme::kGildedPlate);
        view_.leaderSkillWindow = &leader;
        ui::AddText(leader, Box::TopLeft(200, -40, 360, 50), LocaraizeText::Ui(UiText::LeaderSkillTitle),
                    theme::kCaption.Left());
        view_.leaderSkillText[0] = &ui::AddText(leader, Box::TopBand(70, 66, 40), {}, theme::kHeading.Left());
        view_.leaderSkillText[1] = &ui::AddText(leader, Box::Fill(40, 150, 40, 30), {}, theme::kBody.Left().Top());
        leader.SetActive(false);
    }

    void AddGameTexts() {
        auto& texts = view_.gametext;
        // The title lies on a dark band between two gilt rules, over the banner of the place.
        GameObject& backdrop = hud_.popups.AddChild(Box::CenterBand(120, 560), "TitleBand");
        ui::AddPanel(backdrop, Box::Fill(), ui::PanelStyle::Flat(theme::kNight.WithAlpha(0.78f)));
        // Has no picture yet; ShowGameText sets the one for the kind of run each time the title is
        // shown.
        view_.titleBanner_ = &ui::AddImage(backdrop, Box::Fill(0, 20, 0, 20));
        view_.titleBanner_->fit = ui::Image::Fit::Cover;
        view_.titleBanner_->color = kWhite.WithAlpha(0.35f);
        ui::AddPanel(backdrop, Box::TopBand(0, 8), ui::PanelStyle::Flat(theme::kGold));
        ui::AddPanel(backdrop, Box::BottomBand(0, 8), ui::PanelStyle::Flat(theme::kGold));
        texts[GameView::Backdrop] = &backdrop;
        // The title is not a child of the backdrop, since it shrinks as it leaves while the
        // backdrop only fades.
        view_.titleText_ =
            &ui::AddText(hud_.popups, Box::Center(0, 120, 1160, 440), {}, theme::kTitle.Sized(96).Outlined(8));
        texts[GameView::Title] = &view_.titleText_->Object();
        texts[GameView::Boss] = &AddBanner(Label("battle.bossWarning"), theme::kBad);
        texts[GameView::Clear] = &AddBanner(Label("battle.victory"), theme::kGold);
        texts[GameView::Lost] = &AddBanner(Label("battle.defeat"), Color::Hex(0x9aa3c7));
        texts[GameView::RoundWon] = &AddBanner(Label("battle.roundWon"), theme::kGold);
        texts[GameView::ArenaWon] = &AddBanner(Label("battle.arenaWon"), theme::kPaleGold);
        // Goes through every entry, so each value of TextObject before TextCount must have been
        // given its object above; an entry left null would be dereferenced here.
        for (GameObject* text : texts) text->SetActive(false);
    }

    GameObject& AddBanner(std::string_view words, Color color) {
        return ui::AddText(hud_.popups, Box::Center(0, 260, 1200, 300), words, theme::kBanner.Colored(color)).Object();
    }

    void AddBurstCutIn() {
        GameObject& pulse = hud_.field.AddChild(Box::Fill(), "BurstGlow");
        ui::AddPanel(pulse, Box::TopBand(0, 260), {kBurst.WithAlpha(0.45f), kBurst.WithAlpha(0)});
        ui::AddPanel(pulse, Box::BottomBand(0, 260), {kBurst.WithAlpha(0), kBurst.WithAlpha(0.45f)});
        ui::Image& lines = ui::AddImage(pulse, Box::Fill(), "Effect/SpeedLines", kBurst.WithAlpha(0.55f));
        lines.fit = ui::Image::Fit::Cover;
        lines.additive = true;
        theme::Pulse(lines.Object(), 1.04f);
        // Lies in the field's region and not in the cut-in, because it has to stay visible through
        // the burst, when the cut-in is already hidden.
        view_.concwntRateEff = &pulse;
        pulse.SetActive(false);

        // A tap starts the burst at once; else it starts when the cut-in has been seen.
        GameObject& cutIn = hud_.popups.AddChild(Box::Fill(), "BurstCutIn");
        ui::AddButton(cutIn, Box::Fill(), "GameView.StartLimitBreak", [&view = view_] { view.StartLimitBreak(); });
        ui::AddPanel(cutIn, Box::Fill(), theme::kScrim);
        ui::AddPanel(cutIn, Box::CenterBand(80, 900),
                     {Color::Hex(0x5c1d00, 0.92f), Color::Hex(0x1e0800, 0.92f), 0, 6, kBurst, theme::kBronze});
        // A tall window for each unit, its face in the middle.
        for (int slot = 0; slot < GlobalParam::kPartySize; ++slot) {
            // Five slots stand at -480, -240, 0, 240 and 480. LimitBreakButton moves them sideways
            // to centre the units present, but keeps the height set here as the place where they
            // come to rest.
            const float x = -480 + 240.f * static_cast<float>(slot);
            GameObject& window =
                ui::AddPanel(cutIn, Box::Center(x, 80, 226, 820),
                             {kBurst.Lighter(0.2f), Color::Hex(0x5c1d00), 18, 5, theme::kPaleGold, theme::kBronze, 16})
                    .Object();
            GameObject& clip = window.AddChild(Box::Fill(6));
            clip.Add<ui::Clip>();
            // The size of 10 by 10 is only a start: LimitBreakButton gives the image the unit's
            // picture, its native size, its scale and its place.
            view_.limitBreakUnit[slot] = &ui::AddImage(clip, Box::Center(0, 0, 10, 10));
        }
        ui::AddText(cutIn, Box::Center(0, -470, 1200, 200), Label("battle.burstAttack"),
                    theme::kBanner.Colored(kBurst));
        view_.limitBreakTextObj = &cutIn;
        cutIn.SetActive(false);
    }

    GameView& view_;
    const HudLayout::Regions& hud_;
};

GameView& GameView::Build(const HudLayout::Regions& hud) {
    auto& view = hud.top.Add<GameView>();
    GameViewLayout layout(view, hud);
    layout.AddAll();
    return view;
}

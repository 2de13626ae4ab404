/*
 * Builds the tavern window and its three full-screen layers, and hands the window pointers to the
 * parts it changes later. Build makes the frame, attaches the GatyaControoler, stores the plan and
 * then runs a short-lived layout object whose methods create widgets and store them in the
 * window's fields. Order counts: the plan must be stored and the panels made before the
 * developer's row, which reads the one and sits in the other. Taps come back to the window through
 * callbacks, and CentreUnlockPlates moves the level-up plates again after the build.
 */
#include <fmt/format.h>

#include "platform/app/App.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"
#include "units/chest/GetItemEffectWindow.h"
#include "units/recruit/GatyaControoler.h"
#include "units/recruit/SkipGetEffIcon.h"
#include "units/shop/GemShopWindow.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

namespace {

constexpr float kSceneTop = 136;
constexpr float kSceneHeight = 520;
// 136 + 520 + 16 = 672, so the panels start 16 below the scene and follow it when its top or
// height changes.
constexpr float kPanelsTop = kSceneTop + kSceneHeight + 16;
constexpr Vec2 kResultPlate{200, 290};
constexpr int kResultColumns = 5;
constexpr int kUnlockPlates = 4;
// The plates are 200 wide, so a step of 240 leaves 40 between neighbours.
constexpr float kUnlockPlateStep = 240;
constexpr float kRevealStageHeight = 1270;
constexpr float kStonesHeight = 190;
constexpr float kDeveloperRow = 120;
constexpr float kSelectDrawHeight = 260;  // of the recruit's middle, above the bottom of the screen

// The units that a new tavern level opens, side by side and centred however many there are.
Box UnlockPlateBox(int slot, int count) {
    // Slots count from 0 and are measured from the middle of the row. Four plates land at -360,
    // -120, 120 and 360, three at -240, 0 and 240, and a single one at 0.
    const float x = (static_cast<float>(slot) - static_cast<float>(count - 1) / 2.f) * kUnlockPlateStep;
    return Box::Center(x, -150, kResultPlate.x, kResultPlate.y);
}

}  // namespace

// The tabs, the keeper in her tavern, and below them the panel of the chosen tab. The reveal, the all-at-once view
// and the tavern's level-up lie over the whole screen.
class GatyaControolerLayout {
public:
    using Self = GatyaControoler;

    explicit GatyaControolerLayout(GatyaControoler& window) : w_(window) {}

    void AddTabs(GameObject& body) {
        // The callbacks outlive this layout object, which is a local of Build, so they capture the
        // window itself through w. A callback that captured this would be left with a dangling
        // layout once Build returns.
        Self& w = w_;
        // The callback gets nothing but an index, so the labels must stand in the same order as
        // the window's tab constants.
        w.tabs_ = &theme::AddTabs(body, Box::TopBand(0, 120),
                                  {{Ui(UiText::Recruit), {}},
                                   {Label("recruit.selectTab"), {}},
                                   {Ui(UiText::Missions), {}},
                                   {Label("recruit.shopTab"), {}}},
                                  "GatyaControoler.ChangeTab", [&w](int tab) {
                                      // The shop tab goes through GemShopButton instead of
                                      // ChangeTab; the other tabs switch directly.
                                      if (tab == Self::kShopTab) return w.GemShopButton();
                                      w.ChangeTab(tab);
                                  });
    }

    void AddKeeper(GameObject& body) {
        GameObject& scene = ui::AddPanel(body, Box::TopBand(kSceneTop, kSceneHeight), theme::kWell);
        // Keeps the children inside the scene. The keeper's box is centred 250 above the foot and
        // is 520 high, so it reaches 10 below the edge even before it bobs.
        scene.Add<ui::Clip>();
        ui::AddImage(scene, Box::Fill(4), "Background/Tavern").fit = ui::Image::Fit::Cover;
        ui::AddPanel(scene, Box::BottomBand(0, 160), {theme::kNight.WithAlpha(0), theme::kNight.WithAlpha(0.6f)});
        GameObject& keeper = scene.AddChild(Box::BottomLeft(240, 250, 440, 520));
        theme::Bob(keeper, 8, 2.4f);
        w_.keeper_ = &ui::AddImage(keeper, Box::Fill(), "People/Keeper");
        w_.hideObj[0] = keeper;
        ui::Text& line = theme::AddBalloon(scene, Box::TopRight(-340, -150, 660, 250), 0.12f);
        w_.shopText = line;
        // The text sits inside the balloon, so its parent is stored here: hiding this entry takes
        // the whole balloon away and not just the words.
        w_.hideObj[1] = *line.Object().Parent();

        Self& w = w_;
        ui::Button& bonus =
            theme::AddMenuButton(scene, Box::BottomRight(-110, 110, 184, 184), "Menu/Bonus", Label("home.gemBonus"),
                                 "GatyaControoler.SohwAdMoview", [&w] { w.SohwAdMoview(); });
        theme::Pulse(bonus, 1.05f);
        w.adMovieButton = bonus.Object();
    }

    void AddPanels(GameObject& body) {
        for (int tab = 0; tab < Self::kTabCount; ++tab) {
            // All the panels share one box below the scene, so they cover each other and the
            // window is meant to show one at a time. They must all exist before the calls below
            // fill them.
            w_.gatyaPlate[tab] = &body.AddChild(Box::Fill(0, kPanelsTop, 0, 0), fmt::format("Tab{}", tab));
            theme::EaseInWhenShown(*w_.gatyaPlate[tab]);
        }
        AddGemPanel(*w_.gatyaPlate[Self::kGemTab]);
        AddSelectPanel(*w_.gatyaPlate[Self::kSelectTab]);
        // The mission panel gets no content here; the window keeps its own handle to it besides
        // the entry in gatyaPlate.
        w_.missionPlate = *w_.gatyaPlate[Self::kMissionTab];
        w_.gemShopWindow = &GemShopWindow::Build(*w_.gatyaPlate[Self::kShopTab], Box::Fill());
    }

    // Three doors that only the developer's build shows.
    void AddDeveloperButtons(GameObject& body) {
        // Outside a debug build the row is not made and yamiTorihikiButton is not set here, so
        // code that uses that field has to allow for it.
        if (!App::IsDebug()) return;
        // The buttons take their actions straight from the stored plan, which is why Build fills
        // plan_ before it calls this.
        const Self::Plan& plan = w_.plan_;
        GameObject& row = body.AddChild(Box::BottomBand(0, kDeveloperRow), "Developer");
        theme::AddButton(row, Box::Column(0, 3, 16), Label("recruit.door"), "UnitGatyaWindow.StartGetPark",
                         plan.openDoor, theme::Tone::Slate);
        theme::AddButton(row, Box::Column(1, 3, 16), Label("recruit.featured"), "HomeControoler.OpenPickUpWindwWindow",
                         plan.openFeatured, theme::Tone::Slate);
        w_.yamiTorihikiButton = &theme::AddButton(row, Box::Column(2, 3, 16), Ui(UiText::BlackMarketDeal),
                                                  "SideShop.OpenWindow:0", plan.openSideShop, theme::Tone::Slate)
                                     .Object();
    }

    void AddReveal(GameObject& popups) {
        Self& w = w_;
        auto& r = w.reveal_;
        r.root = &AddCurtain(popups, "Background/Tavern");
        // A point without size, 1270 above the foot of the screen. The halo and the picture are
        // placed around it, so moving the stage moves both.
        GameObject& stage = r.root->AddChild(Box::Bottom(0, kRevealStageHeight, 0, 0));
        r.halo = &theme::AddHalo(stage, Box::Center(0, 140, 1200, 1200), theme::kPaleGold);
        r.picture = &ui::AddImage(stage, {});

        GameObject& plate = ui::AddPanel(*r.root, Box::Bottom(0, 590, 960, 160), theme::kGildedPlate);
        r.namePlate = &plate;
        r.mark = &ui::AddImage(plate, Box::Left(80, 0, 110, 110));
        r.name = &ui::AddText(plate, Box::Fill(150, 10, 40, 10), {}, theme::kTitle.Sized(64).OneLine());
        GameObject& stars = r.root->AddChild(Box::Bottom(0, 740, 400, 120));
        // The offset i - 1 centres exactly three stars, at -124, 0 and 124. Each is 116 wide,
        // which leaves 8 between them; another number of stars would need another offset.
        for (int i = 0; i < std::ssize(r.stars); ++i) {
            r.stars[i] =
                &ui::AddImage(stars, Box::Center((i - 1) * 124.f, 0, 116, 116), theme::startSprite(true)).Object();
        }
        r.newMark = &theme::AddTag(*r.root, Box::Bottom(-330, 690, 220, 90), "NEW", Color::Hex(0xe0452f)).Object();
        // The cap tag and the ticket tag share one box, so no more than one of them can be shown
        // for a result.
        r.cap = &theme::AddTag(*r.root, Box::Bottom(0, 460, 640, 96), {}, Color::Hex(0x2f8fd0));
        r.tickets = &theme::AddTag(*r.root, Box::Bottom(0, 460, 640, 96), {}, Color::Hex(0x3a9a4a));

        // This button covers the whole curtain. The buttons for skipping, drawing again and
        // returning are added after it so that they lie above it and get their own taps.
        ui::Button& tap =
            ui::AddButton(*r.root, Box::Fill(), "GatyaControoler.RezokuButton", [&w] { w.RezokuButton(); });
        r.tapArea = &tap.Object();
        GameObject& hint =
            ui::AddText(tap, Box::Bottom(0, 250, 900, 80), Label("recruit.tapToContinue"), theme::kOverScene.Sized(44))
                .Object();
        // The hint swings between full and 0.35 opacity, 0.8 seconds each way, for as long as it
        // exists.
        Tween::On(hint).Fade(1, 0.35f, 0.8f, Ease::InOutSine).Yoyo().Unscaled();

        r.skipButton = &theme::AddButton(
                            *r.root, Box::TopRight(-170, -250, 280, 124), Label("recruit.skip"),
                            "GatyaControoler.SkippButton", [&w] { w.SkippButton(); }, theme::Tone::Slate)
                            .Object();
        // Drawing again from the reveal is a single draw whatever draw led here, since the
        // callback passes true.
        theme::Button& again = theme::AddButton(
            *r.root, Box::Bottom(-270, 250, 500, 150), Ui(UiText::RecruitOne), "GatyaControoler.GatyaButton:1",
            [&w] { w.GatyaButton(true); }, theme::Tone::Gold);
        again.SetIcon(theme::normalItemsAtlas(theme::Goods::Gem));
        r.againButton = &again.Object();
        // Does the same as a tap on the open screen: both call RezokuButton, so that method has to
        // cope with either source.
        r.backButton = &theme::AddButton(*r.root, Box::Bottom(270, 250, 500, 150), Ui(UiText::Return),
                                         "GatyaControoler.RezokuButton", [&w] { w.RezokuButton(); })
                            .Object();
    }

    void AddSkipView(GameObject& popups) {
        Self& w = w_;
        GameObject& view = AddCurtain(popups, "Background/Tavern");
        w.skipUnitGetEffWindow = &view;
        theme::AddRibbon(view, Box::Top(0, -380, 760, 112), Ui(UiText::Recruit));
        GameObject& grid = ui::AddPanel(view, Box::Center(0, 60, 1160, 760), theme::kPlate);
        // The cards are stored in reading order, so entry i can take result i of a draw.
        for (int i = 0; i < Tavern::kTenDraw; ++i) {
            // Five columns 220 apart: card 0 stands at -440, card 4 at 440, and card 7 is the
            // middle of the lower row at 0. Cards from index 5 on share one height, so the grid
            // holds two rows at most; an eleventh card would cover the sixth.
            const float x = (i % kResultColumns - 2) * 220.f;
            const float y = i < kResultColumns ? 175.f : -175.f;
            w.skipUnitGetEffIcon.push_back(
                &SkipGetEffIcon::Build(grid, Box::Center(x, y, kResultPlate.x, kResultPlate.y)));
        }
        theme::AddButton(view, Box::Bottom(0, 330, 520, 150), Ui(UiText::Return), "GatyaControoler.RezokuButton",
                         [&w] { w.RezokuButton(); });
    }

    void AddLevelUp(GameObject& popups) {
        Self& w = w_;
        auto& up = w.upGread_;
        // An empty sprite leaves out the tavern picture, so this layer is plain night under the
        // shade.
        up.root = &AddCurtain(popups, {});
        // Everything else on this layer is a child of the tap button, and the whole screen closes
        // it.
        ui::Button& tap =
            ui::AddButton(*up.root, Box::Fill(), "GatyaControoler.CloseUpgreadEff", [&w] { w.CloseUpgreadEff(); });
        theme::AddHalo(tap, Box::Center(0, 420, 1100, 1100), theme::kGold);
        GameObject& banner =
            ui::AddText(tap, Box::Center(0, 480, 1200, 320), Ui(UiText::RecruitmentLevelUp), theme::kBanner.Sized(110))
                .Object();
        theme::EaseInWhenShown(banner);
        up.level = &ui::AddText(tap, Box::Center(0, 230, 900, 100), {}, theme::kTitle.Sized(72));
        up.unlockText =
            &ui::AddText(tap, Box::Center(0, 90, 900, 80), Ui(UiText::UnlockedUnit), theme::kHeading).Object();
        // The plates are made once for the fullest case and kept. A level that opens fewer units
        // uses the first ones, which CentreUnlockPlates moves to the middle.
        for (int i = 0; i < kUnlockPlates; ++i) {
            up.plates.push_back(&SkipGetEffIcon::Build(tap, UnlockPlateBox(i, kUnlockPlates)));
        }
        up.tapPrompt =
            &ui::AddText(tap, Box::Bottom(0, 250, 900, 80), Label("recruit.tapToContinue"), theme::kOverScene.Sized(44))
                 .Object();
    }

private:
    // A layer over the whole screen that swallows taps: the tavern, dimmed, or the night.
    static GameObject& AddCurtain(GameObject& popups, Sprite backdrop) {
        // The layers go from back to front: flat night, the picture at 35 percent, then a shade
        // that runs from 0.2 to 0.85 opacity so that text stays readable over the picture.
        GameObject& curtain = ui::AddPanel(popups, Box::Fill(), ui::PanelStyle::Flat(theme::kNight));
        ui::BlockTaps(curtain);
        if (backdrop) ui::AddImage(curtain, Box::Fill(), backdrop, kWhite.WithAlpha(0.35f)).fit = ui::Image::Fit::Cover;
        ui::AddPanel(curtain, Box::Fill(), {theme::kNight.WithAlpha(0.2f), theme::kNight.WithAlpha(0.85f)});
        // Curtains start hidden. An active one would cover the window and block its taps as soon
        // as it was built.
        curtain.SetActive(false);
        return curtain;
    }

    void AddGemPanel(GameObject& panel) {
        Self& w = w_;
        GameObject& bar = ui::AddPanel(panel, Box::TopBand(0, 250), theme::kGildedPlate);
        w.sakabaLevelText_ = &ui::AddText(bar, Box::Fill(36, 22, 500, 150), {}, theme::kHeading.Left().OneLine());
        w.nextLevelCaption_ = &ui::AddText(bar, Box::Fill(560, 26, 36, 150), Ui(UiText::NextRecruitLevelUp),
                                           theme::kCaption.Right().OneLine())
                                   .Object();
        // The bar and its number use the same box, so the number lies over the bar; it is added
        // second to stay in front.
        const Box gauge = Box::BottomBand(40, 80, 36);
        w.premiamCiketBar = &theme::AddBar(bar, gauge, theme::kGold);
        w.premiamCiketText = &ui::AddText(bar, gauge, {}, theme::kNumber.Sized(44));
        theme::Button& claim = theme::AddButton(
            bar, Box::TopRight(-160, -76, 260, 110), Label("recruit.claim"), "GatyaControoler.GetPremiamCiket",
            [&w] { w.GetPremiamCiket(); }, theme::Tone::Green);
        claim.SetIcon(theme::normalItemsAtlas(theme::Goods::ScoutTicket));
        w.premianClaimButton_ = &claim.Object();

        // Each entry pairs a title with the number of units drawn. Index 0 is the single draw, and
        // the card style, button name and callback below all rely on that order.
        const std::array<std::pair<int, int>, 2> draws = {std::pair(UiText::RecruitOne, 1),
                                                          std::pair(UiText::RecruitTen, Tavern::kTenDraw)};
        // The stones sit at the foot, above the developer's row; the two draws take what is left.
        const float stonesGap = App::IsDebug() ? kDeveloperRow + 16 : 0;
        // The bottom inset is 0 + 190 + 20 = 210, or 136 + 190 + 20 = 346 when the developer's row
        // is there.
        GameObject& cards = panel.AddChild(Box::Fill(0, 270, 0, stonesGap + kStonesHeight + 20));
        for (int i = 0; i < std::ssize(draws); ++i) {
            const auto [title, units] = draws[i];
            GameObject& card = ui::AddPanel(cards, Box::Column(i, 2, 24), i == 1 ? theme::kGildedPlate : theme::kPlate);
            ui::AddText(card, Box::TopBand(22, 70, 20), Ui(title), theme::kHeading.OneLine());
            GameObject& art = card.AddChild(Box::Fill(0, 100, 0, 180));
            if (i == 1) theme::AddHalo(art, Box::Center(0, 0, 380, 380), theme::kGold);
            ui::AddImage(art, Box::Fill(), "Menu/Tavern");
            // The label shows units times kGemsPerUnit, the same product that Tavern::SetGetUnitID
            // charges. The name ends in 1 for the single draw and 0 for the other, matching the
            // flag given to GatyaButton. That flag is captured by value because i is gone when the
            // tap comes.
            theme::Button& draw = theme::AddButton(
                card, Box::BottomBand(24, 140, 30), fmt::format("{}", units * Tavern::kGemsPerUnit),
                fmt::format("GatyaControoler.GatyaButton:{}", i == 0 ? 1 : 0),
                [&w, single = i == 0] { w.GatyaButton(single); }, theme::Tone::Gold);
            draw.SetIcon(theme::normalItemsAtlas(theme::Goods::Gem));
            w.gemButtons_[i] = &draw;
        }

        GameObject& stones = ui::AddPanel(panel, Box::BottomBand(stonesGap, kStonesHeight), theme::kPlate);
        GameObject& well = ui::AddPanel(stones, Box::Left(100, 0, 150, 150), theme::kWell);
        ui::AddImage(well, Box::Fill(12), theme::normalItemsAtlas(theme::Goods::MagicStone));
        ui::AddText(stones, Box::Fill(200, 20, 380, 96), Ui(UiText::GenerateAccessory),
                    theme::kHeading.Sized(44).Left().OneLine());
        GameObject& count = stones.AddChild(Box::Fill(200, 96, 380, 20));
        // The two texts take half the box each and are aligned towards its middle, so they read as
        // one fraction. The left half is filled by the window as the count changes; the right half
        // is fixed here.
        w.orbPointText[0] = &ui::AddText(count, {{0, 0}, {0.5f, 1}, {}, {}}, {}, theme::kNumber.Right());
        w.orbPointText[1] =
            &ui::AddText(count, {{0.5f, 0}, {1, 1}, {}, {}},
                         fmt::format("/{}", GetItemEffectWindow::kStonesPerAccessory), theme::kNumber.Left());
        w.orbButton_ = &theme::AddButton(
                            stones, Box::Right(-180, 0, 320, 130), Label("smithy.make"), "GatyaControoler.GetOrbButton",
                            [&w] { w.GetOrbButton(); }, theme::Tone::Gold)
                            .SetIcon(theme::normalItemsAtlas(theme::Goods::MagicStone));
    }

    void AddSelectPanel(GameObject& panel) {
        Self& w = w_;
        // Stops 20 above the draw panel, whose height is the constant used in both boxes.
        GameObject& top = ui::AddPanel(panel, Box::Fill(0, 0, 0, kSelectDrawHeight + 20), theme::kPlate);
        ui::AddText(top, Box::TopBand(20, 90, 30), Ui(UiText::SelectUnitToRecruit), theme::kBody.Sized(40));
        // The offset slot - 1 centres three slots at -360, 0 and 360; with buttons 340 wide, 20
        // stays free between them.
        for (int slot = 0; slot < Tavern::kSelectSlots; ++slot) {
            ui::Button& pick = ui::AddButton(top, Box::Center((slot - 1) * 360.f, -40, 340, 540),
                                             fmt::format("GatyaControoler.OpenPremiamList:{}", slot),
                                             [&w, slot] { w.OpenPremiamList(slot); });
            // The same card as in the results, built larger here. Its measures follow the box, so
            // it needs no settings of its own.
            w.premiamUnits[slot] = &SkipGetEffIcon::Build(pick, Box::Top(0, -225, 270, 440));
            theme::AddTag(pick, Box::Bottom(0, 24, 220, 64), Label("recruit.change"), theme::kSlate);
        }

        GameObject& draw = ui::AddPanel(panel, Box::BottomBand(0, kSelectDrawHeight), theme::kGildedPlate);
        ui::AddText(draw, Box::Fill(36, 24, 500, 150), Ui(UiText::TargetedRecruitment),
                    theme::kHeading.Left().OneLine());
        w.palemiamTicetNum = &theme::AddChip(draw, Box::BottomLeft(210, 60, 360, 90),
                                             theme::normalItemsAtlas(theme::Goods::ScoutTicket));
        // The label is the constant that Tavern::DoPremiamGatya pays, so the price shown and the
        // price taken change together.
        theme::Button& recruit = theme::AddButton(
            draw, Box::Right(-220, -20, 380, 150), std::to_string(Tavern::kTicketsPerSelectDraw),
            "GatyaControoler.PremiamButton", [&w] { w.PremiamButton(); }, theme::Tone::Gold);
        recruit.SetIcon(theme::normalItemsAtlas(theme::Goods::ScoutTicket));
        w.premianGetButton = &recruit;
    }

    // Held by reference because the layout lives just for the length of Build while the window
    // stays.
    GatyaControoler& w_;
};

// Spreads the first plates evenly around the middle. With two shown they move to -120 and 120. It
// sets positions and nothing else, so the caller has to show and hide the plates.
void GatyaControoler::CentreUnlockPlates(int shown) {
    // More units than plates are cut to the number of plates; with zero the loop does nothing.
    const int count = std::min<int>(shown, std::ssize(upGread_.plates));
    for (int i = 0; i < count; ++i) upGread_.plates[i]->Object().SetBox(UnlockPlateBox(i, count));
}

GatyaControoler& GatyaControoler::Build(GameObject& canvas, GameObject& popups, Plan plan) {
    // plan.close has to be read here, before the plan is moved into the window below.
    const theme::Window frame =
        theme::AddWindow(canvas, {Ui(UiText::Guild), {}, "HomeControoler.CloseGatyaWindow", plan.close});
    auto& window = frame.root.Add<GatyaControoler>();
    window.plan_ = std::move(plan);
    GatyaControolerLayout layout(window);
    layout.AddTabs(frame.body);
    layout.AddKeeper(frame.body);
    layout.AddPanels(frame.body);
    // The row goes into the gem panel, so it appears with that tab, and gatyaPlate must already be
    // filled by AddPanels.
    layout.AddDeveloperButtons(*window.gatyaPlate[kGemTab]);
    // The level-up layer is added last so that it lies above the reveal and the all-at-once view.
    layout.AddReveal(popups);
    layout.AddSkipView(popups);
    layout.AddLevelUp(popups);
    return window;
}

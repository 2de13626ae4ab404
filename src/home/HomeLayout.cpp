/*
 * Builds the home screen's widgets in code and ties the buttons to their handlers. Build puts two
 * layers on the canvas: a stage with the town, the showcase and the dark bands, and a menu with
 * the notice strip and the buttons. The helpers of the unnamed namespace work out places and dress
 * single buttons, while the Add methods fill the menu and keep handles to badges, pointing hands
 * and texts. The controller sits on the canvas itself, so hiding the menu behind a window leaves
 * it active.
 */
#include "home/HomeControoler.h"
#include "home/beta/BetaArrartWindow.h"
#include "home/bonus/ADController.h"
#include "home/dialog/YesNoButtonControoler.h"
#include "home/screen/Motes.h"
#include "home/screen/PartyStrip.h"
#include "home/screen/Showcase.h"
#include "home/share/ScreenShot.h"
#include "home/share/ShearButtonScript.h"
#include "home/sound/SoundController.h"
#include "platform/app/App.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/CountBadge.h"
#include "theme/SmartTopPadding.h"
#include "theme/Theme.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

namespace {

constexpr Vec2 kMenuButton{236, 224};
constexpr Vec2 kSideButton{184, 184};
constexpr float kMenuY = 140;
constexpr float kDungeonY = 410;

// The values double as the horizontal anchor in SideBox, 0 for the left edge and 1 for the right,
// so their order matters.
enum Side { kLeft, kRight };

// The places down either edge, under the purse.
Box SideBox(Side side, int row) {
    // The column's centre: 18 of margin plus half of 184 gives 110, negated for the right edge
    // because offsets there run back into the screen.
    const float x = 18 + kSideButton.x / 2;
    // The half row leads to a button's centre. Each row takes 184 + 14 = 198, so below the header,
    // the padding and the 24 of margin the centres lie at 99, 297 and 495.
    const float y = theme::kHeaderHeight + SmartTopPadding::Padding() + 24 + (row + 0.5f) * (kSideButton.y + 14);
    return Box::At({side, 1}, side == kLeft ? x : -x, -y, kSideButton.x, kSideButton.y);
}

// The five places along the bottom, from -2 to 2.
Box MenuBox(int place) {
    // A step is 236 + 6 = 242, so the centres lie at -484, -242, 0, 242 and 484.
    return Box::Bottom(place * (kMenuButton.x + 6), kMenuY, kMenuButton.x, kMenuButton.y);
}

void AddTown(GameObject& stage) {
    GameObject& town = theme::AddBackdrop(stage, "Background/Home");
    town.name = "Town";
    AddMotes(stage);
}

// The town's doors stay shut until the player has fought a first battle.
void LockUntilFirstBattle(GameObject& button) {
    // Checked once, while the menu is being built. The tavern, smithy and unit handlers test the
    // same guide again, so a call that does not come through these buttons is turned away too.
    if (Saved::GuideSeen(GuideId::BattleBasics)) return;
    button.Get<ui::Button>()->interactable = false;
    ui::AddImage(button, Box::TopRight(-40, -48, 72, 72), "Ui/Lock");
}

ui::Button& AddDungeonButton(GameObject& menu, std::function<void()> open) {
    ui::Button& button =
        ui::AddButton(menu, Box::Bottom(0, kDungeonY, 800, 250), "HomeControoler.OpenDungeonSelectWindow", open);
    GameObject& glow = ui::AddPanel(button, Box::Fill(), {.radius = 40, .shadow = 54, .shadowColor = theme::kGold});
    // Unscaled time keeps the glow breathing while the time scale is 0, as it is under the test
    // notice.
    Tween::On(glow).Fade(0.25f, 0.85f, 1.3f, Ease::InOutSine).Yoyo().Unscaled();
    ui::AddPanel(button, Box::Fill(),
                 {Color::Hex(0xd4483c), Color::Hex(0x6d1528), 44, 10, theme::kPaleGold, theme::kBronze});
    ui::AddPanel(button, {{0, 0.52f}, {1, 1}, {0, -8}, {-36, -18}},
                 {kWhite.WithAlpha(0.2f), kWhite.WithAlpha(0.02f), 30});
    theme::AddHalo(button, Box::Left(150, 14, 400, 400), theme::kGold.WithAlpha(0.6f));
    theme::Bob(ui::AddImage(button, Box::Left(150, 16, 270, 270), "Menu/Dungeon"), 10, 1.3f);
    ui::AddText(button, Box::Fill(290, 20, 40, 24), Label("home.dungeon"),
                theme::kTitle.Sized(96).Outlined(8).OneLine());
    return button;
}

}  // namespace

HomeControoler& HomeControoler::Build(GameObject& canvas) {
    auto& self = canvas.Add<HomeControoler>();
    GameObject& stage = canvas.AddChild(Box::Fill(), "Stage");
    AddTown(stage);
    GameObject& menu = canvas.AddChild(Box::Fill(), "Menu");
    // EnterWindow hides this whole object and LeaveWindow shows it again, so whatever must vanish
    // behind a window has to be a child of menu and not of stage.
    self.meinMenuButton = menu;
    self.showcase_ = &Showcase::Build(stage, menu);
    // The figure fades into the dark behind the menu.
    ui::AddPanel(stage, Box::BottomBand(300, 520), {theme::kNight.WithAlpha(0), theme::kNight.WithAlpha(0.85f)});
    ui::AddPanel(stage, Box::BottomBand(0, 300), {theme::kNight.WithAlpha(0.85f), theme::kNight});

    GameObject& notice = ui::AddPanel(menu, Box::Bottom(0, 810, 860, 140), theme::kPlate);
    notice.Get<ui::Panel>()->style.borderTop = notice.Get<ui::Panel>()->style.borderBottom = theme::kBad;
    ui::AddImage(notice, Box::Left(74, 0, 100, 100), "Menu/Items");
    self.arrartText_ = &ui::AddText(notice, Box::Fill(140, 10, 24, 10), {}, theme::kBody.Sized(36));
    // The strip starts hidden and without text; arrartText_ is kept so that it can be filled
    // afterwards.
    notice.SetActive(false);

    self.AddSideButtons(menu);
    self.AddBonusButtons(menu);
    self.AddMainMenu(menu);
    if (App::IsDebug()) {
        self.AddDeveloperButtons(menu);
        canvas.Add<ScreenShot>();
    }
    return self;
}

void HomeControoler::AddMainMenu(GameObject& menu) {
    ui::Button& strip = ui::AddButton(menu, Box::Bottom(0, 636, 628, 136), "HomeControoler.OpenPartyWindow",
                                      [this] { OpenPartyWindow(); });
    PartyStrip::Build(strip);

    GameObject& dungeon = AddDungeonButton(menu, [this] { OpenDungeonSelectWindow(); });
    GameObject& party =
        theme::AddMenuButton(menu, MenuBox(-2), "Menu/Party", Ui(UiText::Party),
                             "HomeControoler.OpenUnitChangeWindow:0", [this] { OpenUnitChangeWindow(0); });
    GameObject& units =
        theme::AddMenuButton(menu, MenuBox(-1), "Menu/Units", Label("home.units"),
                             "HomeControoler.OpenUnitChangeWindow:1", [this] { OpenUnitChangeWindow(1); });
    GameObject& guild = theme::AddMenuButton(menu, MenuBox(0), "Menu/Tavern", Ui(UiText::Guild),
                                             "HomeControoler.OpenGatyaWindow", [this] { OpenGatyaWindow(); });
    GameObject& smithy =
        theme::AddMenuButton(menu, MenuBox(1), "Menu/Smithy", Ui(UiText::Blacksmith),
                             "HomeControoler.OpenBlackSmithWindow", [this] { OpenBlackSmithWindow(); });
    GameObject& missions = theme::AddMenuButton(menu, MenuBox(2), "Menu/Missions", Ui(UiText::Missions),
                                                "HomeControoler.OpenMissonWindow", [this] { OpenMissonWindow(); });
    // Missions and the dungeon are left out, so a new player still has somewhere to go.
    for (GameObject* button : {&party, &units, &guild, &smithy}) LockUntilFirstBattle(*button);

    blackSmithBage = theme::AddCountBadge(smithy);
    missionBages.emplace_back(theme::AddCountBadge(missions));
    charengeBages.emplace_back(theme::AddCountBadge(dungeon));
    dungeon.MoveToFront();  // Its hand reaches over the row below.
    tyutorealHand[HomeHand::DungeonButton] = theme::AddPointingHand(dungeon);
    tyutorealHand[HomeHand::PartyButton] = theme::AddPointingHand(party);
    tyutorealHand[HomeHand::PartyButton]->position.y += 50;
}

void HomeControoler::AddSideButtons(GameObject& menu) {
    theme::AddMenuButton(menu, SideBox(kRight, 0), "Menu/Settings", Ui(UiText::Settings),
                         "HomeControoler.OpenSettingWindow", [this] { OpenSettingWindow(); });
    theme::AddMenuButton(menu, SideBox(kRight, 1), "Menu/Help", Label("home.help"), "HomeControoler.OpenHelpWindow",
                         [this] { OpenHelpWindow(); });

    // It stands in the dungeon's row instead of the side column. The dungeon button reaches 400 to
    // the right of centre and this one spans 412 to 612, so 12 stay free between them.
    GameObject& treasury =
        theme::AddMenuButton(menu, Box::Bottom(512, kDungeonY, 200, 210), "Menu/Treasury", Ui(UiText::Treasury),
                             "HomeControoler.OpenBunasDungenWindow", [this] { OpenBunasDungenWindow(); });
    bunasDungeonButton_ = &treasury;
    bunasTicketText_ =
        &theme::AddChip(treasury, Box::Top(0, 34, 180, 60), theme::normalItemsAtlas(theme::Goods::TreasuryTicket));
    tyutorealHand[HomeHand::TreasuryButton] = theme::AddPointingHand(treasury);
    tyutorealHand[HomeHand::TreasuryButton]->position += Vec3(-40, 40, 0);
}

// Down the left edge: the gem bonus while it is due, the doubled gold of every run, which is only shown, and sharing.
void HomeControoler::AddBonusButtons(GameObject& menu) {
    // The component goes on the controller's own object and not into the menu, so hiding the menu
    // does not switch it off along with the buttons handed to it below.
    auto& bonuses = Object().Add<ADController>();
    ui::Button& gems = theme::AddMenuButton(menu, SideBox(kLeft, 0), "Menu/Bonus", Label("home.gemBonus"),
                                            "HomeControoler.OpenYesNoWindow:2", [this] {
                                                // OpenYesNoWindow makes no sound of its own, unlike
                                                // OpenBunasDungenWindow, so the tap is sounded here.
                                                Hub().soundController->SoundPlay(Sfx::Button);
                                                OpenYesNoWindow(Question::GemBonus);
                                            });
    theme::Pulse(gems, 1.05f);
    bonuses.adMovieButton[0] = gems.Object();

    // The action is empty because the button only informs; ADController::OnStart also makes it
    // unresponsive.
    ui::Button& gold = theme::AddMenuButton(menu, SideBox(kLeft, 1), theme::normalItemsAtlas(theme::Goods::Gold),
                                            Label("home.goldBurst"), "ADController.GoldBurst", [] {});
    theme::AddTag(gold, Box::TopRight(-30, -30, 96, 56), "x2", theme::kBad);
    bonuses.expAdButton = gold.Object();

    // The button is made without an action first, because the script that handles the tap lives on
    // the button's own object and can only be added once that exists.
    ui::Button& share = theme::AddMenuButton(menu, SideBox(kLeft, 2), "Ui/Share", Label("home.share"),
                                             "ShearButtonScript.ShearButton", {});
    auto& sharing = share.Object().Add<ShearButtonScript>();
    share.onClick = [&sharing] { sharing.ShearButton(); };
}

// Carries on the side columns where the players' buttons end: row 3 on the left, rows 2 to 4 on
// the right. Another player button in either column would need these rows moved.
void HomeControoler::AddDeveloperButtons(GameObject& menu) {
    theme::AddMenuButton(menu, SideBox(kLeft, 3), "Menu/Items", Ui(UiText::EnhanceMenu),
                         "HomeControoler.OpenKyoukaWindow:0", [this] { OpenKyoukaWindow(0); });
    theme::AddMenuButton(menu, SideBox(kRight, 2), "Menu/Shop", Label("shop.title"), "HomeControoler.OpenGetUnitWindow",
                         [this] { OpenGetUnitWindow(); });
    theme::AddMenuButton(menu, SideBox(kRight, 3), "Menu/Upgrade", Label("upgrades.title"),
                         "HomeControoler.OpenMusouPowerWindow", [this] { OpenMusouPowerWindow(); });
    BetaArrartWindow& notice = BetaArrartWindow::Build(ui::Canvas::Create("Beta", theme::Layer::Dialog));
    theme::AddMenuButton(menu, SideBox(kRight, 4), "Ui/Info", Label("beta.title"), "BetaArrartWindow.Show",
                         [&notice] { notice.Show(); });
}

/*
 * Builds the three result windows and stores in ResultWindow the parts that it later fills and
 * switches. AddAll calls AddWindow for each kind and puts the exits into the row that it returns;
 * `body_` and `exits_` always belong to the window added last. The finds and the ranking come
 * after the results, and closing either one brings the result back through ShowPending(true). The
 * layout object is gone once ResultWindow::Build returns, so the callbacks capture the result or
 * the controller and never `this`.
 */
#include "battle/finds/FindsWindow.h"
#include "battle/flow/GameControoler.h"
#include "battle/ranking/BattleStastuWindow.h"
#include "battle/results/ResultWindow.h"
#include "data/text/UiText.h"
#include "home/share/ShearButtonScript.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

using LocaraizeText::Label;
using LocaraizeText::Ui;

// Each result is a window with a banner, the run's summary, the finds and the ranking, and its exits at the foot.
class ResultWindowLayout {
public:
    ResultWindowLayout(ResultWindow& result, GameControoler& controller, GameObject& canvas)
        : result_(result), controller_(controller), canvas_(canvas) {}

    void AddAll() {
        using Kind = ResultWindow;
        GameObject& clear = AddWindow(Kind::Clear, Label("result.clearTitle"), Label("battle.victory"), theme::kGold);
        result_.homeButton_[Kind::Clear] =
            &AddExit(clear, 0, 2, Ui(UiText::Return), GameControoler::Home, theme::Tone::Slate).Object();
        // Shares its place with the Again button below. ConfigureForMode shows at most one of
        // them, since the next floor needs ferverDungeonFlg off and Again needs it on.
        result_.nextFloorButton[Kind::NextFloor] =
            &AddExit(clear, 1, 2, Label("result.nextFloor"), GameControoler::NextFloor, theme::Tone::Gold).Object();
        result_.nextFloorButton[Kind::Again] =
            &AddExit(clear, 1, 2, Label("result.again"), GameControoler::Again, theme::Tone::Gold).Object();
        // Has to come before the next AddWindow, while `body_` is still the body of the clear
        // window.
        AddShare(*body_);

        GameObject& defeat =
            AddWindow(Kind::Defeat, Label("result.defeatTitle"), Label("battle.defeat"), Color::Hex(0x9aa3c7));
        result_.homeButton_[Kind::Defeat] =
            &AddExit(defeat, 0, 2, Ui(UiText::Return), GameControoler::Home, theme::Tone::Slate).Object();
        // The two retry buttons look alike, lie in the same place and lead to the same exit, but
        // they are switched by different modes, of which no two hold at once.
        result_.nextFloorButton[Kind::RetryRound] =
            &AddExit(defeat, 1, 2, Ui(UiText::Retry), GameControoler::Again, theme::Tone::Blue).Object();
        result_.nextFloorButton[Kind::RetryFloor] =
            &AddExit(defeat, 1, 2, Ui(UiText::Retry), GameControoler::Again, theme::Tone::Blue).Object();

        GameObject& round =
            AddWindow(Kind::NextRound, Label("result.roundTitle"), Label("battle.roundWon"), theme::kGold);
        // The sole exit here, so it fills the row. `homeButton_` stays null for this kind, and
        // PlaceHomeButton returns early on that.
        AddExit(round, 0, 1, Label("result.nextRound"), GameControoler::Again, theme::Tone::Gold);

        // Built after the result windows on the same canvas, so that they open over them.
        result_.finds_ = &FindsWindow::Build(canvas_, [&result = result_] { result.ShowPending(true); });
        result_.ranking_ = &BattleStastuWindow::Build(canvas_, [&result = result_] { result.ShowPending(true); });
    }

private:
    static constexpr Vec2 kSize{1080, 1320};

    GameObject& AddWindow(int kind, std::string_view title, std::string_view banner, Color color) {
        const theme::Window window = theme::AddWindow(canvas_, {std::string(title), kSize, {}, {}});
        result_.windows_[kind] = &window.root;
        GameObject& body = window.body;
        body_ = &body;
        theme::AddHalo(body, Box::Top(0, -150, 700, 420), color.WithAlpha(0.5f));
        result_.sparkFrom_[kind] = &body.AddChild(Box::TopBand(50, 200, 20));
        ui::AddText(body, Box::TopBand(50, 200, 20), banner, theme::kBanner.Sized(120).Colored(color));
        // The bands must not overlap. From the top, the banner takes 50 to 250, the summary 290 to
        // 590, the preview 612 to 782 and the two buttons 815 to 955; a taller band means moving
        // those below it.
        GameObject& well = ui::AddPanel(body, Box::TopBand(290, 300, 60), theme::kWell);
        result_.summary_[kind] = &ui::AddText(well, Box::Fill(40, 20, 40, 20), {}, theme::kBody.Sized(48));

        GameObject& more = body.AddChild(Box::TopBand(815, 140, 60));
        // On one line, shrunk to fit: a name broken in the middle of a word reads badly in every language.
        for (theme::Button* button :
             {&theme::AddButton(more, Box::Column(0, 2, 30), Ui(UiText::AcquiredItems), "ResultWindow.ShowFinds",
                                [&result = result_] { result.ShowFinds(); }),
              &theme::AddButton(more, Box::Column(1, 2, 30), Ui(UiText::DamageRanking), "ResultWindow.ShowRanking",
                                [&result = result_] { result.ShowRanking(); })}) {
            button->Label().SetStyle(button->Label().Style().OneLine());
        }
        GameObject& preview = body.AddChild(Box::TopBand(612, 170, 60));
        for (int i = 0; i < ResultWindow::kPreviewTiles; ++i) {
            // All tiles start in the middle of the row, one on top of another; ResultWindow::Fill
            // spreads out those it needs and hides the rest.
            result_.preview_[kind][i] = &theme::AddTile(preview, ResultWindow::PreviewTileBox(0));
        }
        window.root.SetActive(false);
        exits_ = &body.AddChild(Box::BottomBand(50, 160, 60));
        return *exits_;
    }

    theme::Button& AddExit(GameObject& row, int column, int columns, std::string_view label, GameControoler::Exit exit,
                           theme::Tone tone) {
        // `exit` is copied into the callback because the parameter ends with this call, while the
        // controller is held by reference and has to outlive the button.
        auto& button = theme::AddButton(
            row, ResultWindow::ExitBox(column, columns), label, "GameControoler.BackHomeButton:" + std::to_string(exit),
            [&controller = controller_, exit] { controller.BackHomeButton(exit); }, tone);
        button.Label().SetStyle(button.Label().Style().Sized(50));
        return button;
    }

    // A won run can be shared, with a picture of the result: the button goes once it has.
    static void AddShare(GameObject& body) {
        theme::Button& share = theme::AddIconButton(body, Box::TopRight(-80, -110, 130, 130), "Ui/Share",
                                                    "ShearButtonScript.ImageShearButton", {});
        auto& sharing = share.Object().Add<ShearButtonScript>();
        sharing.shearButton = share.Object();
        // Set after the button is made, because the callback needs the component that sits on the
        // button's own object. The text is asked for at the tap, since at building time the run
        // has no result yet.
        share.onClick = [&sharing] {
            sharing.postTextJp = ShearButtonScript::ShareText();
            sharing.ImageShearButton();
        };
    }

    ResultWindow& result_;
    GameControoler& controller_;
    GameObject& canvas_;
    GameObject* body_ = nullptr;
    GameObject* exits_ = nullptr;
};

ResultWindow& ResultWindow::Build(GameObject& canvas, GameControoler& controller) {
    // The windows hang on the canvas and not on this object, so hiding a window leaves this
    // component's own object active.
    auto& result = canvas.AddChild(Box::Fill(), "Results").Add<ResultWindow>();
    ResultWindowLayout layout(result, controller, canvas);
    layout.AddAll();
    return result;
}

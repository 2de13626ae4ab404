/*
 * Builds the debug panel's window and ties its buttons to methods of bugScpiot. Build adds the
 * panel component, a toggle on a canvas of its own and the window; a short-lived layout object
 * then fills the window's body from top to bottom. The layout gives the panel pointers to its
 * status lines, so the calls that write to those lines come after it. A press runs a stored action
 * on the panel, which outlives the layout.
 */
#include <fmt/format.h>

#include "field/debug/bugScpiot.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Canvas.h"
#include "state/Saved.h"
#include "state/SceneNames.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

using LocaraizeText::Label;

// The panel: a small toggle at the edge of the screen, and a window of buttons in groups, two to a row, under the
// lines that report what the last press did. The battle's group comes first, and only in a battle.
class bugScpiotLayout {
public:
    bugScpiotLayout(bugScpiot& panel, GameObject& body)
        : panel_(panel), view_(ui::AddScrollView(body, Box::Fill(0, kStatusHeight + kGap, 0, 0))) {
        AddStatus(body);
    }

    void AddGroups() {
        // The scene is read once, while the panel is built, so a panel built outside battle has no
        // battle group for as long as it exists.
        if (Scene::Name() == SceneName::Battle) {
            AddHeading("debug.groupBattle");
            AddRow({{"EnemyKill", &bugScpiot::EnemyKill}, {"Victory", &bugScpiot::Victory, theme::Tone::Gold}});
            AddRow({{"LimitBreak", &bugScpiot::LimitBreak}, {"DoSlot", &bugScpiot::DoSlot}});
            AddRow({{"GameSpeedUp", &bugScpiot::GameSpeedUp}, {"CallAutoShot", &bugScpiot::CallAutoShot}});
            AddRow({{"AutoShot", &bugScpiot::AutoShot}, {"AutoBattle", &bugScpiot::AutoBattle}});
        }
        AddHeading("debug.groupWallet");
        AddRow({{"AddGold", &bugScpiot::AddGold}, {"GoldReset", &bugScpiot::GoldReset}});
        AddRow({{"AddMusouPower", &bugScpiot::AddMusouPower}, {"GetSozai", &bugScpiot::GetSozai}});
        AddRow({{"GetItem", &bugScpiot::GetItem}, {"GetOrb", &bugScpiot::GetOrb}});
        AddRow({{"QuiqClear", &bugScpiot::QuiqClear}, {"DellAllIesms", &bugScpiot::DellAllIesms, theme::Tone::Red}});

        AddHeading("debug.groupUnits");
        AddRow({{"GEtNakama", &bugScpiot::GEtNakama}, {"GetAllUnit", &bugScpiot::GetAllUnit}});
        AddRow({{"SetBaranceUnits", &bugScpiot::SetBaranceUnits}, {"LEvelUp", &bugScpiot::LEvelUp}});
        AddRow({Step("ChangeLevel", kLevelStep, &bugScpiot::ChangeLevel),
                Step("ChangeLevel", -kLevelStep, &bugScpiot::ChangeLevel)});
        AddRow({ForLeader("SetUnitAbity", &bugScpiot::SetUnitAbity),
                ForLeader("RecomendEquipe", &bugScpiot::RecomendEquipe)});
        AddRow({{"AutoEquipe", &bugScpiot::AutoEquipe}, {"AllEquipeParge", &bugScpiot::AllEquipeParge}});

        AddHeading("debug.groupProgress");
        AddRow({Step("CleaerDungeon", 1, &bugScpiot::CleaerDungeon),
                Step("CleaerDungeon", kFloorStep, &bugScpiot::CleaerDungeon)});
        AddRow({{"MusouReset", &bugScpiot::MusouReset},
                {"ResetCharengeDungeonTime", &bugScpiot::ResetCharengeDungeonTime}});
        AddRow({{"DetaReset", &bugScpiot::DetaReset, theme::Tone::Red}});

        // Has to come last, when y_ holds the sum of the headings and rows. Outside battle that is
        // 3 * 84 + 12 * 124 = 1740; the battle group adds 84 + 4 * 124 = 580.
        view_.SetContentHeight(y_);
    }

private:
    static constexpr float kStatusHeight = 260;
    static constexpr float kHeadingHeight = 84;
    // The step from one row to the next, gap included: the buttons themselves get 124 - 12 = 112.
    static constexpr float kRowHeight = 124;
    static constexpr float kGap = 12;
    static constexpr int kLevelStep = 10;
    static constexpr int kFloorStep = 10;

    // One button before it is drawn. The first constructor is for methods without arguments and
    // leaves label empty, which tells AddRow to look the text up; the second takes a callable
    // together with a finished label.
    struct Control {
        std::string name;
        std::function<void(bugScpiot&)> action;
        theme::Tone tone = theme::Tone::Blue;
        std::string label;  // by default the text of the operation's own name

        Control(std::string operation, void (bugScpiot::*method)(), theme::Tone tone = theme::Tone::Blue)
            : name(operation), action([method](bugScpiot& p) { (p.*method)(); }), tone(tone) {}
        Control(std::string operation, std::function<void(bugScpiot&)> action, std::string label)
            : name(std::move(operation)), action(std::move(action)), label(std::move(label)) {}
    };

    // A button that passes a number, named after it: "bugScpiot.ChangeLevel:10".
    static Control Step(const std::string& operation, int num, void (bugScpiot::*method)(int)) {
        // The number goes into the name too, so two buttons of one method have different names. 10
        // gives the name ChangeLevel:10 with +10 in the label, and -10 gives ChangeLevel:-10 with
        // -10.
        return {fmt::format("{}:{}", operation, num), [method, num](bugScpiot& p) { (p.*method)(num); },
                Label(fmt::format("debug.{}", operation), fmt::format("{:+}", num))};
    }

    // A button for the unit in the first place of the current party.
    static Control ForLeader(const std::string& operation, void (bugScpiot::*method)(int)) {
        // The unit is looked up at the press, not while the panel is built, so the button follows
        // a change of the party's first place.
        return {operation, [method](bugScpiot& p) { (p.*method)(Saved::PartyUnit(0)); }, Label("debug." + operation)};
    }

    void AddStatus(GameObject& body) {
        GameObject& well = ui::AddPanel(body, Box::TopBand(0, kStatusHeight), theme::kWell);
        // Four lines fit the well: the last starts at 20 + 3 * 56 = 188 and ends at 244, within
        // the 260 of kStatusHeight. A fifth would end at 300 and need a taller well.
        constexpr float kLine = 56;
        const auto line = [&well](int row) {
            return &ui::AddText(well, Box::TopBand(20 + row * kLine, kLine, 28), {}, theme::kCaption.Left().OneLine());
        };
        panel_.debugText = line(0);
        panel_.text[0] = line(1);
        panel_.text[1] = line(2);
        panel_.limitBreakText = line(3);
    }

    void AddHeading(std::string_view key) {
        ui::AddText(view_.Content(), Box::TopBand(y_, kHeadingHeight, 16), Label(key), theme::kHeading.Left());
        y_ += kHeadingHeight;
    }

    // Takes one or two controls, since the columns are fixed at two; a lone control gets the first
    // column and the other stays empty.
    void AddRow(std::vector<Control> controls) {
        GameObject& row = view_.Content().AddChild(Box::TopBand(y_, kRowHeight - kGap, 8));
        for (int i = 0; i < std::ssize(controls); ++i) {
            Control& control = controls[i];
            // Cuts off the number added by Step, as the text key holds the operation alone:
            // ChangeLevel:10 becomes ChangeLevel. Without a colon, find returns npos and substr
            // keeps the whole name.
            const std::string operation = control.name.substr(0, control.name.find(':'));
            const std::string label = control.label.empty() ? Label("debug." + operation) : control.label;
            // The callback must hold nothing of the layout, which is gone once its statement in
            // Build ends. So panel is bound to the bugScpiot that panel_ refers to, and the action
            // is copied, because controls ends with this call.
            theme::AddButton(
                row, Box::Column(i, 2, 16), label, "bugScpiot." + control.name,
                [&panel = panel_, action = control.action] { action(panel); }, control.tone);
        }
        y_ += kRowHeight;
    }

    bugScpiot& panel_;
    ui::ScrollView& view_;
    float y_ = 0;
};

bugScpiot& bugScpiot::Build(GameObject& canvas) {
    GameObject& root = canvas.AddChild(Box::Fill(), "DebugPanel");
    auto& panel = root.Add<bugScpiot>();
    // The toggle lies under every window, so that it never covers a window's own controls.
    GameObject& toggle = ui::Canvas::Create("DebugToggle", theme::Layer::Scene);
    theme::AddButton(
        toggle, Box::Left(100, 40, 170, 110), Label("debug.toggle"), "bugScpiot.ShowDebugButton",
        [&panel] { panel.ShowDebugButton(); }, theme::Tone::Slate);
    const theme::Window window = theme::AddWindow(root, {.title = Label("debug.title"),
                                                         .size = {1100, 1760},
                                                         .closeOperation = "bugScpiot.CloseDebugButton",
                                                         .close = [&panel] { panel.ShowDebugButton(); }});
    // ShowDebugButton flips this object, so it must be set before the first press. The toggle sits
    // on another canvas and stays when the window is hidden.
    panel.DebugButton = &window.root;
    bugScpiotLayout(panel, window.body).AddGroups();
    panel.ShowAutoLabels();
    panel.ShowItem({});
    if (panel.limitBreakText) panel.limitBreakText->SetText({});
    return panel;
}

// Serves both the toggle and the window's close button. Closing needs no separate code, because
// that button can be pressed only while the window shows, and a flip then hides it.
void bugScpiot::ShowDebugButton() {
    DebugButton->SetActive(!DebugButton->IsActive());
}

void bugScpiot::ShowItem(const std::string& line) {
    // The line is kept even when there is no text object to show it.
    lastItemText_ = line;
    if (debugText) debugText->SetText(line);
}

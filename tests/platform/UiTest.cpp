/*
 * Drives the interface through taps, drags and window sizes, and checks how text is parsed and
 * broken into lines. The scene tests build controls on a canvas whose origin is the middle of the
 * screen with y upwards, then look at the click count or at the names of the controls that can be
 * reached. The text tests need no scene: they lay a string out in a box and compare the lines,
 * mostly as the number of letters in each.
 */
#include "platform/ui/Ui.h"

#include "platform/ui/Inspection.h"
#include "support/SceneTest.h"

namespace {

class Interface : public SceneTest {
protected:
    static std::vector<std::string> ControlNames() {
        std::vector<std::string> names;
        for (const auto& control : ui::ReachableControls()) names.push_back(control.name);
        return names;
    }

    GameObject& canvas = ui::Canvas::Create("Test");
    int clicks = 0;
    std::function<void()> click = [this] { ++clicks; };
};

size_t LineCount(const ui::TextLayout& layout) {
    std::vector<float> baselines;
    // Letters of one line share a baseline and stand next to each other, so std::unique leaves one
    // entry for each line. A layout without letters has 0 lines.
    for (const auto& letter : layout.letters) baselines.push_back(letter.pen.y);
    return std::unique(baselines.begin(), baselines.end()) - baselines.begin();
}

TEST_F(Interface, ATapReachesTheTopmostControlOrElseTheScene) {
    ui::AddButton(canvas, Box::Center(0, 0, 200, 200), "A.Button", click);
    // The button spans -100 to 100, so y 500 is off it. First the press misses and the release
    // hits, then the other way round; neither half alone makes a click.
    Down({0, 500});
    EXPECT_TRUE(Input::WasPressedOnScene());
    Up({0, 0});
    Down({0, 0});
    EXPECT_FALSE(Input::WasPressedOnScene());
    Up({0, 500});
    EXPECT_EQ(clicks, 0);

    Tap({99, 99});  // On the rim, from under which the button sinks away.
    EXPECT_EQ(clicks, 1);

    GameObject& cover = ui::Canvas::Create("Cover", 1);
    ui::BlockTaps(cover);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ControlNames().empty());
}

TEST_F(Interface, APressAndItsReleaseWithinOneFrameStillMakeATap) {
    ui::AddButton(canvas, Box::Fill(), "A.Button", click);
    // Both events wait in the queue before a single frame runs. The press must still be seen in
    // that frame, and the click is checked one frame later.
    Input::Push({Input::Event::Kind::Down, {10, 10}});
    Input::Push({Input::Event::Kind::Up, {10, 10}});
    Frames();
    EXPECT_TRUE(Input::WasPressed());
    Frames();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, AnchorsFollowTheScreenAndAWideWindowIsFramed) {
    // The centre lies 50 in from both edges and the sides are 100, so the box's upper right corner
    // is exactly that of the picture.
    GameObject& corner = canvas.AddChild(Box::TopRight(-50, -50, 100, 100));
    const struct {
        glm::ivec2 window;
        Vec2 topRight;
    } cases[] = {{{540, 960}, {540, 0}}, {{540, 1170}, {540, 0}}, {{720, 960}, {720, 0}}, {{1920, 960}, {1230, 0}}};
    // At 720 by 960 the picture still fills the window. At 1920 by 960 it is framed: its right
    // edge is at 1230, and being centred it starts at 690, which leaves x 100 outside.
    for (const auto& [window, topRight] : cases) {
        Screen::Resize(window.x, window.y);
        Frames();
        EXPECT_LT(glm::distance(Screen::ToWindow(ui::PlacementOf(corner).Bounds().max), topRight), 0.01f) << window.x;
    }
    Input::Push({Input::Event::Kind::Down, {100, 480}});  // Beside the picture in the widest window.
    Frames();
    EXPECT_FALSE(Input::WasPressed());
    Input::Push({Input::Event::Kind::Up, {100, 480}});
    Frames();
    Screen::Resize(540, 960);
}

TEST_F(Interface, AMirroredParentFlipsItsChildrenAndAFlatDepthStillCounts) {
    GameObject& mirror = canvas.AddChild(Box::Center(0, 0, 400, 400));
    // A z scale of 0 makes a full 3D matrix impossible to invert, so finding the control under a
    // finger must not depend on depth. The x scale of -1 moves the child from 100 to -100.
    mirror.scale = {-1, 1, 0};
    ui::AddButton(mirror, Box::Center(100, 0, 100, 100), "A.Button", click);
    EXPECT_NEAR(ui::PlacementOf(*mirror.Children()[0]).origin.x, -100, 1e-3f);
    Tap({100, 0});
    EXPECT_EQ(clicks, 0);
    Tap({-100, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, ADraggedListGlidesRecyclesItsCellsAndPressesNone) {
    int built = 0;
    ui::RecyclingList& list = ui::AddList(
        canvas, Box::Center(0, 0, 800, 1000), {.columns = 2, .rowHeight = 200, .gap = 0},
        [&](GameObject& cell) {
            ++built;
            // The name stays empty until the second callback sets it to the item's index, so
            // ControlNames tells which items the cells hold at the moment.
            cell.Add<ui::Button>("", click);
        },
        [](GameObject& cell, int index) { cell.Get<ui::Button>()->name = std::to_string(index); });
    list.SetCount(300);
    EXPECT_EQ(ControlNames().front(), "0");

    Down({100, -300});
    for (float y = -200; y <= 300; y += 100) Move({100, y});
    Up({100, 300});
    Seconds(3);
    EXPECT_EQ(clicks, 0);
    // The finger travels only 600, from -300 to 300; the rest is the glide after the release.
    EXPECT_GT(list.Position(), 900);

    list.JumpTo(299);
    EXPECT_EQ(ControlNames().back(), "299");
    // The list is 1000 high with rows of 200, so at most 6 rows show in part or whole, which makes
    // 12 cells in 2 columns for all 300 items.
    EXPECT_LE(built, 12);
    Tap({100, 600});  // Above the list, where only a clipped cell could lie.
    EXPECT_EQ(clicks, 0);

    Input::Push({Input::Event::Kind::Wheel, Screen::ToWindow({0, 0}), 1});
    Frames();
    EXPECT_LT(list.Position(), list.MaxPosition());
    list.SetCount(2);
    EXPECT_EQ(ControlNames(), (std::vector<std::string>{"0", "1"}));
}

TEST(RichText, TagsNestAndAnyOtherBracketIsALetter) {
    const auto letters = ui::ParseRichText("<color=#ff0000>a<color=#00ff00>語</color>c</color><");
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[1].code, U'語');
    EXPECT_EQ(letters[1].color, Color::Hex(0x00ff00));
    EXPECT_EQ(letters[2].color, Color::Hex(0xff0000));
    EXPECT_FALSE(letters[3].color);
    // The g is no hex digit, so that tag is kept as text, and its closing tag with it.
    EXPECT_EQ(ui::WithoutTags("1 < 2 <color=#12345g>x</color> <b>"), "1 < 2 <color=#12345g>x</color> <b>");
    // The first two bytes of a three-byte UTF-8 sequence count as one letter.
    EXPECT_EQ(ui::ParseRichText("\xe8\xaa").size(), 1u);
}

TEST(TextLayout, WrapsShrinksAndOwnsUpToWhatDoesNotFit) {
    const struct {
        const char* text;
        Vec2 box;
        size_t lines;
        // Shrinking has a limit: "Unbreakable" gets smaller in a width of 60 and still does not
        // fit. Nor is fits about room alone, for the last case is one letter in a wide box that
        // keeps its size and reports false.
        bool shrunk, fits;
    } cases[] = {
        {"one two three", {400, 200}, 1, false, true}, {"one two three", {170, 200}, 2, false, true},
        {"one\ntwo", {400, 200}, 2, false, true},      {"あいうえおかきく", {170, 200}, 2, false, true},
        {"あいうえ。お", {170, 200}, 2, false, true},  {"Unbreakable", {170, 200}, 1, true, true},
        {"ジェムショップ", {170, 200}, 1, true, true}, {"Unbreakable", {60, 200}, 1, true, false},
        {"\U0001F9D9", {400, 200}, 1, false, false},
    };
    for (const auto& [text, box, lines, shrunk, fits] : cases) {
        const auto layout = ui::TextLayout::Of(text, {.size = 40}, box);
        EXPECT_EQ(std::tuple(LineCount(layout), layout.size < 40, layout.fits), std::tuple(lines, shrunk, fits))
            << text;
    }
    // There would be two lines wherever the break fell, so the table cannot show this rule; the
    // baselines of え and the stop can.
    const auto letters = ui::TextLayout::Of("あいうえ。お", {.size = 40}, {170, 200}).letters;
    EXPECT_EQ(letters[4].pen.y, letters[3].pen.y) << "a full stop never begins a line";
}

// Letters per line, with lines written "ab|cd".
std::vector<size_t> LineLengths(std::string_view lines) {
    // Starts with one open line, so an empty string gives {0}, while the overload for a layout
    // gives an empty list. "あいう|えっお" gives {3, 3}.
    std::vector<size_t> lengths{0};
    for (const auto& letter : ui::ParseRichText(lines)) {
        if (letter.code == '|') {
            lengths.push_back(0);
        } else {
            ++lengths.back();
        }
    }
    return lengths;
}

std::vector<size_t> LineLengths(const ui::TextLayout& layout) {
    std::vector<size_t> lengths;
    for (size_t i = 0; i < layout.letters.size(); ++i) {
        if (i == 0 || layout.letters[i].pen.y != layout.letters[i - 1].pen.y) lengths.push_back(0);
        ++lengths.back();
    }
    return lengths;
}

TEST(TextLayout, UnspacedLinesKeepWordsNumbersAndPunctuationTogetherAndLeaveNoLetterAlone) {
    constexpr float kFourWide = 170, kSixWide = 250;  // full-width letters per line at size 40
    // Letters keep their order, so the lengths alone fix every break. In the last case four
    // letters would fit on the second line, but おかしょ leaves う alone with its stop and おかし puts the
    // small ょ first, so the line ends after おか.
    const struct {
        const char* text;
        float width;
        const char* lines;
    } cases[] = {
        {"あいうえっお", kFourWide, "あいう|えっお"},
        {"あいうえーお", kFourWide, "あいう|えーお"},
        {"あいうえ」お", kFourWide, "あいう|え」お"},
        {"あいうえ、お", kFourWide, "あいう|え、お"},
        {"あいう「えお」", kFourWide, "あいう|「えお」"},
        {"町のダンジョンへ", kSixWide, "町の|ダンジョンへ"},
        {"あいう１２３", kFourWide, "あいう|１２３"},
        {"あいう１，０００", kSixWide, "あいう|１，０００"},
        {"アイウエオカキクケコサシ", kFourWide, "アイウエ|オカキク|ケコサシ"},
        {"あいうえおかきく", kFourWide, "あいうえ|おかきく"},
        {"その先のダンジョン", kSixWide, "その先の|ダンジョン"},
        {"いつもの塔へ。", kSixWide, "いつもの|塔へ。"},
        {"紅蓮の剣士カティア", kFourWide, "紅蓮の|剣士|カティア"},
        {"あいうえおかしょう。", kFourWide, "あいうえ|おか|しょう。"},
    };
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(LineLengths(ui::TextLayout::Of(text, {.size = 40}, {width, 400})), LineLengths(lines)) << text;
}

TEST(TextLayout, UnspacedLinesBreakBetweenPhrasesRatherThanInsideAWord) {
    // The extra 10 is less than a letter, so exactly that many fit. With 13 to a line, the first
    // case could run on to しちゃ, but it breaks after the tenth letter, where the phrase ends.
    const auto wide = [](int letters) { return 40.f * letters + 10; };  // full-width letters per line at size 40
    const struct {
        const char* text;
        float width;
        const char* lines;
    } cases[] = {
        {"ちょっと危ない取引、しちゃいます？", wide(13), "ちょっと危ない取引、|しちゃいます？"},
        {"指名するユニットを変更できます", wide(13), "指名するユニットを|変更できます"},
        {"使ったゴールドは返却されます", wide(11), "使ったゴールドは|返却されます"},
        {"フィールドをタップすると、その場所にコインを発射します。", wide(14),
         "フィールドをタップすると、|その場所にコインを|発射します。"},
        {"天才錬金術師ノクター", wide(5), "天才錬金術師|ノクター"},
        {"武器には剣・弓・杖の3種類があります。", wide(13), "武器には剣・弓・杖の|3種類があります。"},
        {"招待状を持っていません！", wide(7), "招待状を持って|いません！"},  // the ending would not fit below
        {"要來場交易嗎", wide(4), "要來場交|易嗎"},  // Chinese, without kana, still breaks anywhere
    };
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(LineLengths(ui::TextLayout::Of(text, {.size = 40}, {width, 400})), LineLengths(lines)) << text;
}

}  // namespace

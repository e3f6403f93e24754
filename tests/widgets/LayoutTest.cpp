/*
 * Writes small layouts to scratch files, loads them, and checks the widgets that result: their
 * places, styles, repetitions and copies, and how pictures and bars are drawn. The other half
 * concerns failure. A layout that cannot be used must come back as null with one error naming the
 * file and the reason, while a missing widget must not stop its caller. Expected places follow
 * from the stage's size of 480 x 800 unless a test sets another.
 */
#include "LayoutFixture.h"
#include "engine/scene/Screen.h"
#include "tests/support/LogWatch.h"
#include "tests/support/ReadWatch.h"

namespace {
using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using Layout = tests::LayoutFixture;

// Edge distances run from the parent's edge to the widget's anchor, which is its middle unless
// given. "corner" is thus at x = 480 - 30 = 450. A negative size is taken off the parent's: 480 -
// 80 = 400. With both top and bottom given, the height is what remains, height - 160. "inner" has
// its middle on the lower left corner of its parent, (150, 250), so its bounds start at (100,
// 200).
TEST_F(Layout, WidgetsKeepToTheirEdgesOnEveryScreen) {
    const std::string path = write(R"({"children": [
        {"name": "corner", "size": 40, "right": 30, "top": 50},
        {"name": "middle", "size": [-80, 20], "y": -10},
        {"name": "column", "width": 10, "anchor": "left", "left": 5, "top": 100, "bottom": 60},
        {"size": 100, "at": [200, 300], "children": [{"name": "inner", "size": "full", "left": 0, "bottom": 0}]},
    ]})");
    for (const float height : {720, 800, 1067}) {
        // Set before loading, because the root takes its size from the screen.
        setScreenSize({480, height});
        const Ref<Widget> root = loadLayout(path);
        EXPECT_EQ(root->worldBounds(), (Rect{0, 0, 480, height}));
        EXPECT_EQ(root->find("corner")->getPosition(), Vec2(450, height - 50));
        EXPECT_EQ(root->find("middle")->worldBounds(), (Rect{40, height / 2 - 20, 400, 20}));
        EXPECT_EQ(root->find("column")->worldBounds(), (Rect{5, 60, 10, height - 160}));
        EXPECT_EQ(root->find("inner")->worldBounds(), (Rect{100, 200, 100, 100}));
    }
}

TEST_F(Layout, StylesGiveWayToTheirUsersAndTakeParameters) {
    const std::string imported = write(R"({"card": {"is": "panel", "size": "{size}", "top": 10, "$size": 20,
        "$title": "none", "children": [{"name": "title", "text": "<{title}>"}]}})");
    Widget* root = show(R"({"import": [")" + imported + R"("],
        "styles": {"big-card": {"is": "card", "$size": [60, 80]}},
        "children": [{"is": "card", "name": "plain"},
                     {"is": "big-card", "name": "own", "$title": "Ace", "bottom": 5, "children": [{"name": "extra"}]}]})");

    // The middle is 10 below the top, at (240, 790), and half of 20 is taken off each way.
    EXPECT_EQ(root->find("plain")->worldBounds(), (Rect{230, 780, 20, 20}));
    EXPECT_EQ(root->find("plain")->find<Label>("title")->getText(), "<none>");
    Widget* own = root->find("own");
    // The user's "bottom" replaces the style's "top", and the size comes from the style between
    // them. With the middle at (240, 5), 60 x 80 starts at 240 - 30 = 210 and 5 - 40 = -35.
    EXPECT_EQ(own->worldBounds(), (Rect{210, -35, 60, 80}));
    EXPECT_EQ(own->find<Label>("title")->getText(), "<Ace>");
    // A user's own children come after those of its style.
    EXPECT_EQ(own->getChildren().back()->getName(), "extra");
}

TEST_F(Layout, RepetitionsAreNumberedAndStepThroughAGrid) {
    // The inner repetition has its own {n}, which hides the outer one. The outer number is
    // therefore handed down as {cell}. A repetition over a list makes one widget per entry, and an
    // entry can set parameters as well as properties.
    Widget* root = show(R"({"children": [
        {"name": "Cell_{n}", "tag": "{n}", "$cell": "{n}", "at": [10, 500], "repeat": 5, "columns": 3, "step": [50, -40],
         "children": [{"name": "Star_{cell}_{n}", "repeat": 2, "first": 0}]},
        {"text": "{word}", "name": "Word_{n}", "repeat": [{"$word": "a"}, {"$word": "b", "visible": false}]}]})");

    // Numbers start at 1 and a row holds three. Cell 3 is two steps along, 10 + 2 x 50 = 110; cell
    // 5 is second in the second row, at 10 + 50 = 60 and 500 - 40 = 460.
    EXPECT_EQ(root->find("Cell_3")->getPosition(), Vec2(110, 500));
    EXPECT_EQ(root->findByTag(5)->getPosition(), Vec2(60, 460));
    EXPECT_EQ(root->find("Star_4_0")->getParent()->getTag(), 4);
    // Asked with findOptional, since find logs an error for a name that is not there.
    EXPECT_EQ(root->findOptional("Cell_6"), nullptr);
    EXPECT_TRUE(root->find("Word_1")->isVisible());
    EXPECT_FALSE(root->find("Word_2")->isVisible());
    EXPECT_EQ(root->find<Label>("Word_2")->getText(), "b");
}

TEST_F(Layout, ACloneIsASeparateTree) {
    Widget* root = show(R"({"size": [480, 1200], "children": [{"name": "word", "text": "one", "top": 7}]})");
    const Ref<Widget> twin = root->clone();
    twin->find<Label>("word")->setText("two");

    EXPECT_EQ(root->find<Label>("word")->getText(), "one");
    EXPECT_EQ(twin->worldBounds(), root->worldBounds());
    // The copy is laid out in its own 1200 of height, not the screen's 800: 1200 - 7 = 1193.
    EXPECT_EQ(twin->find("word")->getPosition(), Vec2(240, 1193));
}

TEST_F(Layout, AMissingWidgetLogsOneErrorAndIsSafeToUse) {
    Widget* root = show(R"({"children": [{"name": "Label_Score", "text": "0"}]})");
    tests::LogWatch log;
    Label* missing = root->find<Label>("Label_Gold");
    // The name exists but belongs to a label. A wrong type is treated like a missing name: logged,
    // and answered with something that can be used.
    root->find<ProgressBar>("Label_Score")->setPercent(5);
    // The pointer must stay usable in later frames, not only in the one that asked.
    stage.step(2);
    missing->setText("still here");
    // "1.json" is the first file the fixture wrote, so the error names the layout as well as the
    // widget.
    EXPECT_THAT(log.errors(),
                ElementsAre(AllOf(HasSubstr("Label_Gold"), HasSubstr("1.json")), HasSubstr("Label_Score")));
}

TEST_F(Layout, AMalformedFileGivesOneErrorThatNamesIt) {
    // Each text is paired with a word its error must contain. The deep brackets must not exhaust
    // the stack. Styles may go round in a circle or contain themselves, and both must end in an
    // error. The nested repetitions would ask for about a million million widgets, so the limit
    // has to act before they are made.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"children": [{"text": "cut sh)", ":1:"},
        {"[]", "object"},
        {std::string(100000, '[') + std::string(100000, ']'), "object"},
        {R"({"children": 3})", "children"},
        {R"({"children": [{"is": "sprocket"}]})", "sprocket"},
        {R"({"children": [{"text": "a", "colour": "#ffffff"}]})", "colour"},
        {R"({"size": [1]})", "size"},
        {R"({"picture": "", "slice": -4})", "slice"},
        {R"({"name": "{nobody}"})", "nobody"},
        {R"({"is": "a", "styles": {"a": {"is": "b"}, "b": {"is": "a"}}})", "itself"},
        {R"({"is": "a", "styles": {"a": {"is": "panel", "children": [{"is": "a"}]}}})", "deeply"},
        {R"({"children": [{"repeat": 999999, "children": [{"repeat": 999999}]}]})", "too much"},
    };
    for (const auto& [content, reason] : cases) {
        tests::LogWatch log;
        const std::string path = write(content);
        EXPECT_EQ(loadLayout(path), nullptr) << reason;
        EXPECT_THAT(log.errors(), ElementsAre(AllOf(HasSubstr(path), HasSubstr(reason))));
    }
}

TEST_F(Layout, AFileThatCannotBeReadIsReadAndReportedOnceForTheRun) {
    const std::string cut = write(R"({"children": [{"text": "cut sh)");
    const std::string styles = write("[]");
    const std::string font = write("common lineHeight=tall\n", ".fnt");
    // A bad file, and a layout that uses it; each use gets a layout file of its own.
    const std::pair<std::string, std::string> rows[] = {
        {cut, ""},
        {styles, R"({"import": [")" + styles + R"("]})"},
        {font, R"({"children": [{"text": "a", "bitmapFont": ")" + font + R"("}]})"},
    };
    for (const auto& [file, user] : rows) {
        SCOPED_TRACE(file);
        const tests::LogWatch log;
        const tests::ReadWatch reads;
        // Both uses have different file names, so a result remembered for the using layout cannot
        // hide a second read of the bad file.
        for (int twice = 0; twice < 2; ++twice) loadLayout(user.empty() ? file : write(user));
        EXPECT_EQ(reads.timesLookedFor(file), 1);
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(file)));
    }
}

TEST_F(Layout, AStretchedPictureKeepsItsCorners) {
    Widget* root = show(
        R"({"children": [{"is": "window", "name": "window", "anchor": "bottom-left", "at": [0, 0], "size": 200}]})");
    const Image small = stage.snapshot().image;
    root->find("window")->setContentSize({470, 700});
    const Image large = stage.snapshot().image;
    int differing = 0;
    // Image rows run down, so rows 750 to 799 with columns 0 to 49 are the window's lower left
    // corner, which stays put as it grows. Differences of up to 2 are let pass as rounding.
    for (int y = 750; y < 800; ++y) {
        for (int x = 0; x < 50; ++x) differing += std::abs(small.at(x, y).b - large.at(x, y).b) > 2;
    }
    EXPECT_EQ(differing, 0);
    // This point is outside the window at 200 and inside it at 470 x 700, which proves that the
    // picture did stretch.
    EXPECT_EQ(small.at(400, 400), kBlack);
    EXPECT_NE(large.at(400, 400), kBlack);
}

TEST_F(Layout, ABarIsFilledUpToItsPercentage) {
    auto* bar =
        show(R"({"children": [{"is": "green-bar", "name": "bar", "width": 400}]})")->find<ProgressBar>("bar");
    // The bar runs from x = 40 to 440, so a quarter ends at 140. The two points are 5 to either
    // side of that.
    bar->setPercent(25);
    EXPECT_GT(stage.colorAt({135, 400}).g, 150);
    EXPECT_LT(stage.colorAt({145, 400}).g, 40);
    bar->setPercent(250);
    EXPECT_EQ(bar->getPercent(), 100);
    // NaN fails each comparison and could slip through a plain clamp, so it needs its own answer,
    // 0.
    bar->setPercent(std::nanf(""));
    EXPECT_EQ(bar->getPercent(), 0);
}

TEST_F(Layout, EveryLayoutOfTheGameLoads) {
    int count = 0;
    const std::filesystem::path resources = tests::buildDirectory() / "Resources";
    for (const auto& file : std::filesystem::directory_iterator(resources / "ui/GameUi1")) {
        if (file.path().extension() != ".json") continue;
        EXPECT_NE(loadLayout(file.path().string()), nullptr);
        ++count;
    }
    // An empty folder would pass the loop without testing anything.
    EXPECT_GT(count, 0);
}

}  // namespace

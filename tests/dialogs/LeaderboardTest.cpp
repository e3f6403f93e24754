/*
 * Drives the two score boards, UIEndlessLayer and UIRankLayer, through taps, typed names and rows
 * handed straight to their callbacks. The shared helpers open a board, wait until its loading text
 * has gone and turn its rows into plain lines that can be compared. Some tests use the server that
 * comes with an online player, while Launch pairs a player with a server whose data lies in a
 * folder, so that a second launch can find what the first one left. A name must be typed while the
 * name dialog is up, which enterName waits for.
 */
#include <cstdlib>

#include "engine/io/Files.h"
#include "host/device/NameDialog.h"
#include "platform/AndroidInterface.h"
#include "scene/FightScene.h"
#include "scene/ReadyScene.h"
#include "tests/dialogs/Fixture.h"
#include "tests/network/TestServer.h"
#include "tests/player/Autopilot.h"
#include "ui/battle/UIGameOverLayer.h"
#include "ui/dialogs/UIEndlessLayer.h"
#include "ui/dialogs/UIRankLayer.h"

namespace tests {
using namespace zorvanta;

namespace {

using Lines = std::vector<std::string>;

// Both boards name their list ListView_38, so this serves either. It is a reference to the list's
// own rows, which later replies can change.
const std::vector<Ref<Widget>>& rowsOf(Player& player) {
    return player.find<ListView>("ListView_38")->getRows();
}

/// "rank name score" for every row.
Lines readBoard(Player& player) {
    // The rank is taken from the row's tag and not from a label, because the first three rows
    // carry no Label_Rank.
    Lines lines;
    for (Widget* row : rowsOf(player)) {
        lines.push_back(format("%d %s %s", row->getTag(), row->find<Label>("Label_Name")->getText().c_str(),
                               row->find<Label>("Label_Score")->getText().c_str()));
    }
    return lines;
}

// The rows are complete only when the loading text has gone; reading them earlier could give a
// partial list.
void waitForBoard(Player& player) {
    player.waitFor<UIEndlessLayer>();
    player.expect([&] { return !player.sees("Label_Loading"); }, "the top list");
}

void openBoard(Player& player) {
    goToQuietMenu(player);
    player.tap("Button_Endless");
    waitForBoard(player);
}

// Waits for the dialog first, since keys pressed before it is up would not go into the name. The
// short wait afterwards lets the name reach the screen before the caller reads it.
void enterName(Player& player, const std::string& name) {
    player.expect([] { return host::NameDialog::current() != nullptr; }, "the name dialog");
    player.type(name);
    player.pressKey(Key::Return);
    player.wait(0.5f);
}

/// One run of the app on a device that keeps its id, and its server's scores, in the folder.
struct Launch {
    // The body runs after both members are built: the player comes first and the server second, in
    // the order of their declaration, and only then is the app pointed at the folder and at this
    // server. On the way out the server is destroyed before the player.
    explicit Launch(const std::filesystem::path& folder) : server(ownLoopbackAddress(), folder) {
        setDataDirectory(folder);
        AndroidInterface::getInstance()->setServerHost(ownLoopbackAddress());
    }

    Player player;
    host::LocalServer server;
};

// Plays one whole round: an empty board, a name, a run, and the board again with that run on it.
// It is meant for a child process, so a failed check in here reaches the test only through the
// exit code.
void flyARunAs(const std::string& name, const std::filesystem::path& folder) {
    Launch launch(folder);
    Player& player = launch.player;
    openBoard(player);
    EXPECT_TRUE(rowsOf(player).empty());
    EXPECT_FALSE(player.sees("Panel_Empty")) << "an empty board only stops loading";
    player.screenshot("dialogs/leaderboard-empty");
    // Without a name this button asks for one. The same button tapped again below, now with a
    // name, starts the run.
    player.tap("Button_Begin");
    enterName(player, name);
    EXPECT_EQ(player.read("Label_Username"), name);

    player.tap("Button_Begin");
    player.waitFor<ReadyScene>();
    player.tap("Button_Go");
    player.waitFor<FightScene>();
    // The score that the autopilot reports is kept, because the board must later show exactly this
    // number.
    const int score = Autopilot(player, {.fingerSpeed = 0, .usesShields = false, .revives = 0}).play().score;
    EXPECT_GT(score, 0);
    player.waitFor<UIGameOverLayer>();
    player.tap("Button_continue");

    waitForBoard(player);
    EXPECT_EQ(readBoard(player), Lines{format("1 %s %d", name.c_str(), score)});
}

}  // namespace

TEST(Leaderboard, ANamedRunIsOnTheBoardAndStillThereAfterARestart) {
    // The folder on disk is all that the two launches share: the device's id and the server's
    // scores.
    const ScratchDirectory device;
    // The first run has a process of its own, so nothing reaches the second through memory.
    EXPECT_EXIT((flyARunAs("Ace", device.path()), std::_Exit(HasFailure())), testing::ExitedWithCode(0), "");

    // The score was known only to the child process, so the last check stops at the rank and the
    // name.
    Launch launch(device.path());
    openBoard(launch.player);
    EXPECT_EQ(launch.player.read("Label_Username"), "Ace");
    EXPECT_EQ(launch.player.read("AtlasLabel_Ranking"), "1");
    ASSERT_EQ(rowsOf(launch.player).size(), 1u);
    EXPECT_TRUE(readBoard(launch.player)[0].starts_with("1 Ace "));
}

TEST(Leaderboard, ListsTheBestHundredWithMedalsForThree) {
    const char* names[] = {"Nightjar", "Kestrel",      "Iron Moth", "Vega", "Solène",
                           "Ястреб",   "WWWWWWWWWWWW", "\xff\xfe",  ""};
    Player player(veteran(), {.height = 1067, .online = true});
    // The scores fall strictly from 4,800,000 to 40,000, so no two players tie and the order is
    // certain. The hundredth has i = 99, which gives 4,800,000 / 100 = 48,000 and, with nine
    // names, names[99 % 9] = names[0], Nightjar. The remaining twenty must not be listed.
    for (int i = 0; i < 120; ++i) player.server().addPlayer(names[i % std::size(names)], 4'800'000 / (i + 1));
    openBoard(player);
    player.wait(0.3f);
    player.screenshot("dialogs/leaderboard");

    const Lines lines = readBoard(player);
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_FALSE(player.sees("Panel_Empty"));
    EXPECT_EQ(lines.front(), "1 Nightjar 4800000");
    EXPECT_EQ(lines.back(), "100 Nightjar 48000");
    // Index 2 is the third place, the last that has a medal instead of a number. Index 3 is the
    // first with its rank written out.
    EXPECT_EQ(rowsOf(player)[2]->findOptional("Label_Rank"), nullptr);
    EXPECT_EQ(rowsOf(player)[3]->find<Label>("Label_Rank")->getText(), "4");
}

TEST(Leaderboard, OddRowsStayInTheirBoxes) {
    Player player(veteran(), {.height = 720});
    UIEndlessLayer& screen = player.goTo<UIEndlessLayer>();
    // Six entries make four rows: the second entry of rank 1 takes the place of the first, and the
    // one of rank 0 gets no row. The others try an overlong name, an empty one, bytes that are not
    // UTF-8, line breaks, a negative score and the largest int as rank and as score.
    const RankData entries[] = {
        {1, "Replaced", 1}, {0, "Unranked", 2},        {1, std::string(5000, 'W'), INT_MAX},
        {2, "", 0},         {3, "\xff\xfe%s\xe9", -5}, {INT_MAX, "one\ntwo\nthree", 7},
    };
    for (const RankData& entry : entries) screen.toplistRankDataCallBack(entry, RankKind::Listed);
    // The player's own entry goes to the name label beside Button_ChangeName and adds no row to
    // the list.
    screen.toplistRankDataCallBack({INT_MAX, std::string(5000, 'M'), 0}, RankKind::Own);
    screen.toplistRankDataCallBack({}, RankKind::End);
    player.screenshot("dialogs/leaderboard-odd-rows");

    ASSERT_EQ(rowsOf(player).size(), 4u);
    // INT_MAX is the score of the later entry of rank 1, which shows that it replaced the earlier
    // one.
    EXPECT_EQ(rowsOf(player)[0]->find<Label>("Label_Score")->getText(), std::to_string(INT_MAX));
    for (Widget* row : rowsOf(player)) {
        const Rect name = row->find("Label_Name")->worldBounds();
        EXPECT_LE(name.maxX(), row->find("Label_Score")->worldBounds().x);
        EXPECT_LE(name.maxY(), row->worldBounds().maxY());
    }
    EXPECT_LE(player.find("Label_Username")->worldBounds().maxX(),
              player.find("Button_ChangeName")->worldBounds().x);
}

TEST(Leaderboard, WithoutAServerTheLoadingTextStaysAndTheButtonsWork) {
    Player player;
    player.goTo<UIEndlessLayer>();
    // Long enough that a loading text which gives up after some seconds would be noticed.
    player.wait(10);
    player.screenshot("dialogs/leaderboard-loading");
    EXPECT_EQ(player.read("Label_Loading"), "Please wait. Loading...");
    player.tap("Button_ChangeName");
    enterName(player, "Solo");
    EXPECT_EQ(player.read("Label_Username"), "Solo");
    player.tap("Button_back");
    player.waitFor<MainMenuScene>();
}

TEST(Leaderboard, AReplyOrANameMayComeAfterTheScreenHasGone) {
    Player player(veteran(), {.online = true});
    // The server knows a name for this device that the profile does not have. The screen closes as
    // soon as it is added, so the reply finds it gone, and the name must not be taken over.
    player.server().boards().setName(AndroidInterface::getInstance()->getImei(), "Late");
    player.add(UIEndlessLayer::create())->closeAction();
    player.wait(1);
    EXPECT_NE(player.profile().getUsername(), "Late");

    player.goTo<UIRankLayer>();
    // The other way round: the name dialog outlives the screen that opened it, and what is typed
    // into it must still reach the profile.
    player.tap("Button_ChangeName");
    goToQuietMenu(player);
    enterName(player, "Ghost");
    EXPECT_EQ(player.profile().getUsername(), "Ghost");
}

TEST(LadderBoard, FetchesNothingAndStartsWithoutAName) {
    Player player(veteran(), {.online = true});
    // The server has an entry for this board, so an empty list after the wait means that the
    // screen did not ask for it.
    player.server().addPlayer("Vega", 100, kLadderBoard);
    UIRankLayer& screen = player.goTo<UIRankLayer>();
    player.wait(1);
    EXPECT_EQ(readBoard(player), Lines{});

    // The rows exist once initEndItems has run. An entry flagged false then fills the row of its
    // rank, so rank 2 is at index 1, while one flagged true sets the player's own ranking.
    screen.initEndItems();
    screen.toplistRankDataCallBack({2, "Vega", 100}, false);
    screen.toplistRankDataCallBack({12, "None", 5}, true);
    player.screenshot("dialogs/ladder");
    EXPECT_EQ(readBoard(player).size(), 17u);
    EXPECT_EQ(readBoard(player)[1], "2 Vega 100");
    EXPECT_EQ(player.read("AtlasLabel_Ranking"), "12");

    // No name was entered in this test, yet the tap must lead straight on, unlike the first tap on
    // the endless board.
    player.tap("Button_Begin");
    player.waitFor<ReadyScene>();
}

}  // namespace tests

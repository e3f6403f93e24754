#include <gmock/gmock.h>

#include "engine/core/WallClock.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "tests/network/TestServer.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Paths.h"

using namespace engine;
using namespace zorvanta;
using namespace testing;

namespace {

/// The game's own client against the local server.
class EndToEnd : public Test {
protected:
    std::string reply() {
        tests::deliverReplies();
        return std::exchange(heard, {});
    }

    std::string upload(int score, int board = kEndlessBoard) {
        game.uploadDataRequest(board, std::to_string(score), note);
        return reply();
    }

    std::string rank(int board = kEndlessBoard) {
        game.getMyRankRequest(board, note);
        return reply();
    }

    /// The rows of the list, then the player's own, then the end mark.
    std::vector<RankData> topList() {
        std::vector<RankData> rows;
        game.getTopListRequest(kEndlessBoard, [&](const RankData& row, RankKind) { rows.push_back(row); });
        tests::deliverReplies();
        return rows;
    }

    tests::TestServer server;
    AndroidInterface& game = *AndroidInterface::getInstance();
    std::string heard;
    const AndroidInterface::TextCallback note = [this](const std::string& text) { heard = text; };
};

TEST_F(EndToEnd, DateNoticeAndControlKeys) {
    setenv("TZ", "UTC-9", 1);
    tzset();
    setWallClock(1425686399);  // A second before 7 March 2015 in Greenwich.
    game.getDateRequest(note);
    EXPECT_EQ(reply(), "2015-03-07-08-59-59");

    game.bulletinDataRequest(note);
    EXPECT_THAT(reply(), StartsWith("Welcome"));

    game.getControlKeysRequest();
    tests::deliverReplies();
    EXPECT_EQ(game.getControlValue("Zorvanta_recommend_E"), "0");
}

TEST_F(EndToEnd, ANameAlonePutsNobodyOnTheBoard) {
    EXPECT_THAT(topList(), ElementsAre(RankData{0, "None", 0}, RankData{}));
    game.changeNameCallBack("Ace");
    EXPECT_THAT(topList(), ElementsAre(RankData{0, "Ace", 0}, RankData{}));
}

TEST_F(EndToEnd, KeepsTheBestScoreOfEachBoardThroughAChangeOfName) {
    const std::string name = "x'); DROP TABLE scores;-- \"\\ &+% 飞";
    server.addPlayer("Early", 500);
    EXPECT_EQ(upload(500), "1");
    EXPECT_EQ(upload(300), "1");
    EXPECT_EQ(upload(900, kLadderBoard), "1");
    server.addPlayer("Late", 500);
    for (const std::string& entered : {name, std::string("None"), std::string()})
        game.changeNameCallBack(entered);

    const RankData own{2, name, 500};
    EXPECT_THAT(topList(),
                ElementsAre(RankData{1, "Early", 500}, own, RankData{3, "Late", 500}, own, RankData{}));
    EXPECT_EQ(rank(kLadderBoard), "1");
    upload(501);
    EXPECT_EQ(rank(), "1");
}

TEST_F(EndToEnd, ListsAHundredAndRanksThoseBelow) {
    for (int i = 0; i < 120; ++i) server.addPlayer("Rival", 1000 + i);
    upload(10);
    const std::vector<RankData> rows = topList();
    ASSERT_EQ(rows.size(), 102u);
    EXPECT_EQ(rows[99], (RankData{100, "Rival", 1020}));
    EXPECT_EQ(rows[100].rank, 121);
}

TEST_F(EndToEnd, ABadQueryGetsA400AndChangesNothing) {
    const std::string upload = "/api/datas.jsp?gameid=1016&topid=151&";
    for (const std::string& target : std::vector<std::string>{
             upload + "data=5&username=A", upload + "data=5&imei=&username=A", upload + "data=5&imei=d",
             upload + "data=-5&imei=d&username=A", upload + "data=5x&imei=d&username=A",
             upload + "data=99999999999&imei=d&username=A",
             upload + "data=5&imei=d&username=" + std::string(500, 'A'), "/api/gameDetail.jsp?gameid=1",
             "/api/top.jsp?gameid=1016&topid=151&imei=d&pageno=0&pagesize=101",
             "/api/top.jsp?gameid=1016&topid=151&imei=d&pageno=2147483647&pagesize=100"}) {
        HttpClient::instance().get("http://" + tests::ownLoopbackAddress() + ":8999" + target,
                                   [this](const HttpResponse& response) { heard = response.error; });
        EXPECT_EQ(reply(), "HTTP status 400") << target;
    }
    EXPECT_THAT(server.boards().page(kEndlessBoard, 0, 10), IsEmpty());
    EXPECT_EQ(server.boards().entryOf(kEndlessBoard, "d").name, "");
}

TEST_F(EndToEnd, ATakenPortOrAnOutsideAddressIsRefusedWithOneWarning) {
    for (const std::string& address : {tests::ownLoopbackAddress(), std::string("0.0.0.0")}) {
        const tests::LogWatch log;
        EXPECT_FALSE(host::LocalServer(address, {}).isServing());
        EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("cannot listen")));
    }
    EXPECT_EQ(upload(1), "1");
}

TEST(LocalServer, ScoresOutliveARestartAndADamagedFileIsLeftAlone) {
    const tests::ScratchDirectory folder;
    const auto restarted = [&] { return host::LocalServer(tests::ownLoopbackAddress(), folder.path()); };
    restarted().boards().submit(kEndlessBoard, "device", 70);
    EXPECT_EQ(restarted().boards().entryOf(kEndlessBoard, "device").score, 70);

    const std::string file = folder.write("scores.db", "this is not a database");
    host::LocalServer server = restarted();
    server.boards().submit(kEndlessBoard, "device", 5);
    EXPECT_TRUE(server.isServing());
    EXPECT_EQ(readFile(file), "this is not a database");
}

}  // namespace

/*
 * Tests the local server over real sockets, mostly through the game's own client. A request goes
 * out through AndroidInterface, the reply is delivered on demand and lands in a callback, and the
 * test compares it with the server's boards. Raw connections are added where the client would be
 * too well behaved, to show that stalled peers do not block others. The last test runs servers on
 * a folder to check what survives a restart.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <thread>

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
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

/// A connection to the local server on this process's address.
struct Connection {
    Connection() {
        const sockaddr_in address{
            AF_INET, htons(host::LocalServer::kPort), {inet_addr(tests::ownLoopbackAddress().c_str())}};
        // The socket member is already open here, because members are initialised before the
        // constructor body runs.
        EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~Connection() { close(socket); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Whether the server hangs up before the deadline.
    bool isClosedBy(Clock::time_point deadline) const {
        pollfd entry{.fd = socket, .events = POLLIN, .revents = 0};
        char byte = 0;
        // The wait is cut off at zero because poll takes a negative timeout as no limit, and a
        // deadline already past would hang the test.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // A hang-up also makes the socket readable; reading zero bytes tells it apart from data
        // that has arrived.
        return poll(&entry, 1, static_cast<int>(std::max(left.count(), 0L))) == 1 &&
               recv(socket, &byte, 1, 0) == 0;
    }

    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
};

/// The game's own client against the local server.
class EndToEnd : public Test {
protected:
    std::string reply() {
        tests::deliverReplies();
        // Emptying the note on the way out keeps an old answer from passing for the next one.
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
        // The callback writes into the local vector, so the replies have to arrive before it is
        // returned.
        tests::deliverReplies();
        return rows;
    }

    tests::TestServer server;
    AndroidInterface& game = *AndroidInterface::getInstance();
    std::string heard;
    const AndroidInterface::TextCallback note = [this](const std::string& text) { heard = text; };
};

TEST_F(EndToEnd, DateNoticeAndControlKeys) {
    // In this notation the sign is reversed: the zone is nine hours ahead of Greenwich, so
    // 23:59:59 becomes 08:59:59 on the 7th.
    setenv("TZ", "UTC-9", 1);
    // Makes the C library read the changed zone.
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
    // Without a score the list itself is empty; what remains is the player's own row with rank 0
    // and the end mark.
    EXPECT_THAT(topList(), ElementsAre(RankData{0, "None", 0}, RankData{}));
    game.changeNameCallBack("Ace");
    EXPECT_THAT(topList(), ElementsAre(RankData{0, "Ace", 0}, RankData{}));
}

TEST_F(EndToEnd, KeepsTheBestScoreOfEachBoardThroughAChangeOfName) {
    // Quotes, a backslash, characters with a meaning in URLs and a non-ASCII letter must come back
    // unchanged from query, storage and reply.
    const std::string name = "x'); DROP TABLE scores;-- \"\\ &+% 飞";
    server.addPlayer("Early", 500);
    EXPECT_EQ(upload(500), "1");
    // A lower score is accepted, but the 500 stays.
    EXPECT_EQ(upload(300), "1");
    EXPECT_EQ(upload(900, kLadderBoard), "1");
    // Equal scores rank by who came first: Early 1, the player 2, Late 3.
    server.addPlayer("Late", 500);
    // "None" and the empty name come after the real one and must not replace it.
    for (const std::string& entered : {name, std::string("None"), std::string()})
        game.changeNameCallBack(entered);

    const RankData own{2, name, 500};
    // The player's row appears twice, once in its place in the list and once as the separate own
    // row.
    EXPECT_THAT(topList(),
                ElementsAre(RankData{1, "Early", 500}, own, RankData{3, "Late", 500}, own, RankData{}));
    EXPECT_EQ(rank(kLadderBoard), "1");
    // A single point more breaks the tie with both rivals.
    upload(501);
    EXPECT_EQ(rank(), "1");
}

TEST_F(EndToEnd, ListsAHundredAndRanksThoseBelow) {
    // Scores run from 1000 to 1119, so place 100 holds 1119 - 99 = 1020, and the player's 10 comes
    // behind all 120.
    for (int i = 0; i < 120; ++i) server.addPlayer("Rival", 1000 + i);
    upload(10);
    const std::vector<RankData> rows = topList();
    // A hundred rows, the player's own and the end mark.
    ASSERT_EQ(rows.size(), 102u);
    EXPECT_EQ(rows[99], (RankData{100, "Rival", 1020}));
    EXPECT_EQ(rows[100].rank, 121);
}

TEST_F(EndToEnd, ABadQueryGetsA400AndChangesNothing) {
    const std::string upload = "/api/datas.jsp?gameid=1016&topid=151&";
    // Each target breaks one rule: a missing or empty field, a negative, malformed or oversized
    // number, an overlong name, another game id, a page of more than 100, or a page whose starting
    // row, 2147483647 times 100, exceeds 32 bits.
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
    // The fixture's server already holds the first address; the second would listen on every
    // interface of the machine.
    for (const std::string& address : {tests::ownLoopbackAddress(), std::string("0.0.0.0")}) {
        const tests::LogWatch log;
        EXPECT_FALSE(host::LocalServer(address, {}).isServing());
        EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("cannot listen")));
    }
    // The failed attempts must not have disturbed the server that was already running.
    EXPECT_EQ(upload(1), "1");
}

TEST_F(EndToEnd, IdleAndSlowConnectionsAreCutShortAndHoldUpNoRealRequest) {
    constexpr int kIdle = 60;
    std::vector<std::unique_ptr<Connection>> idle;
    // A connection that finds no room to wait in knocks again a second later, and so would a real request.
    const auto connecting = Clock::now();
    for (int i = 0; i < kIdle; ++i) idle.push_back(std::make_unique<Connection>());
    EXPECT_LT(Clock::now() - connecting, 500ms);
    // Two that send a header line every 200 ms, for as long as the server listens and at most 5 s.
    std::vector<Clock::duration> slowLasted(2);
    // Declared after the results, so the threads are joined before the vector they write into goes
    // away. Each thread writes only its own element.
    std::vector<std::jthread> slow;
    for (Clock::duration& lasted : slowLasted) {
        slow.emplace_back([&lasted] {
            const Connection connection;
            const auto start = Clock::now();
            std::string line = "GET /api/getNow.jsp HTTP/1.1\r\n";
            // The request line goes first and header lines follow, but never the blank line that
            // would complete the request.
            for (int i = 0; i < 25; ++i, line = "X-Slow: yes\r\n") {
                // The flag turns sending on a closed connection into an error result instead of a
                // signal that would end the process.
                send(connection.socket, line.data(), line.size(), MSG_NOSIGNAL);
                if (connection.isClosedBy(Clock::now() + 200ms)) break;
            }
            lasted = Clock::now() - start;
        });
    }
    // Lets the slow connections get in ahead of the real request.
    std::this_thread::sleep_for(100ms);

    // Longer than the one second allowed below, so that a late answer shows up as late and not as
    // a client timeout.
    HttpClient::instance().setReadTimeout(3s);
    const auto asked = Clock::now();
    game.getDateRequest(note);
    EXPECT_FALSE(reply().empty());
    EXPECT_LT(Clock::now() - asked, 1s);

    const auto cutOff = asked + 1500ms;
    // All connections share one deadline, so checking them in turn takes no longer than the wait
    // for the last.
    EXPECT_EQ(std::ranges::count_if(idle, [&](const auto& each) { return each->isClosedBy(cutOff); }), kIdle);
    // Clearing joins the threads; only then are their durations written and free to be read.
    slow.clear();
    for (const Clock::duration lasted : slowLasted) EXPECT_LT(lasted, 1500ms);
}

TEST(LocalServer, ScoresOutliveARestartAndADamagedFileIsLeftAlone) {
    const tests::ScratchDirectory folder;
    // Used within a single statement, such a server is destroyed at its end, which frees the port
    // for the next one.
    const auto restarted = [&] { return host::LocalServer(tests::ownLoopbackAddress(), folder.path()); };
    restarted().boards().submit(kEndlessBoard, "device", 70);
    EXPECT_EQ(restarted().boards().entryOf(kEndlessBoard, "device").score, 70);

    const std::string file = folder.write("scores.db", "this is not a database");
    host::LocalServer server = restarted();
    // With the file unreadable the server still takes scores, but must not write over what it
    // found.
    server.boards().submit(kEndlessBoard, "device", 5);
    EXPECT_TRUE(server.isServing());
    EXPECT_EQ(readFile(file), "this is not a database");
}

}  // namespace

/*
 * Feeds the game's client replies of every shape and checks what its callbacks hear. The fixture
 * sends one request of each kind to a scripted server, delivers the replies and returns the
 * collected notes in order, so a test is mostly a body and the expected list. Other tests look at
 * what was sent, what was logged and what stayed in the profile. The last ones deal with callbacks
 * that are replaced, emptied or cancelled while requests are under way.
 */
#include <gmock/gmock.h>

#include "engine/core/Tasks.h"
#include "engine/core/Text.h"
#include "engine/io/HttpClient.h"
#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Loopback.h"

using namespace engine;
using namespace zorvanta;
using namespace std::chrono_literals;
using namespace testing;

namespace {

using Texts = std::vector<std::string>;

/// The client against a socket that says whatever the test likes.
class Client : public Test {
protected:
    Client() { game.setServerHost(tests::ownLoopbackAddress()); }

    // The kind is copied into the callback, since the callback outlives this call.
    AndroidInterface::TextCallback noting(const std::string& kind) {
        return [this, kind](const std::string& text) { heard.push_back(kind + " " + text); };
    }
    void noteRow(const RankData& row, RankKind kind) {
        heard.push_back(
            format("row%d %d,%s,%d", static_cast<int>(kind), row.rank, row.username.c_str(), row.score));
    }

    // The expected lists follow this order: upload, notice, date, rows, rank. Setting the name has
    // no callback and so leaves no note.
    void sendEveryKind() {
        game.setUsernameRequest("A&b=c d");
        game.uploadDataRequest(kLadderBoard, "1200", noting("upload"));
        game.bulletinDataRequest(noting("notice"));
        game.getDateRequest(noting("date"));
        game.getTopListRequest(kEndlessBoard,
                               [this](const RankData& row, RankKind kind) { noteRow(row, kind); });
        game.getMyRankRequest(kEndlessBoard, noting("rank"));
        game.getControlKeysRequest();
    }

    Texts outcome() {
        tests::deliverReplies();
        // Hands the notes over and leaves the list empty for the next round within the same test.
        return std::exchange(heard, {});
    }

    /// What the callbacks hear when all seven kinds of request get this body.
    Texts outcomeOf(const std::string& body) {
        server->replyWith(body);
        sendEveryKind();
        return outcome();
    }

    // On a useless reply only upload and rank report, each with "0"; notice, date and list stay
    // silent.
    const Texts nothingUseful{"upload 0", "rank 0"};
    AndroidInterface& game = *AndroidInterface::getInstance();
    UserData& profile = *UserData::getInstance();
    // Optional so that a test can take the server away in the middle and have connections refused.
    std::optional<tests::ScriptedServer> server{std::in_place};
    Texts heard;
};

TEST_F(Client, SendsEachKindToItsPathAndKeepsTheDeviceIdOutOfTheLog) {
    // The accented letter has to go out as its two UTF-8 bytes, %C3%AB, while the tilde stays as
    // it is.
    profile.setUsername("Zoë~");
    const tests::LogWatch log;
    outcomeOf("{}");

    const std::string id = game.getImei();
    const std::string top = "/api/top.jsp?gameid=1016&flag=3&type=zh&imei=" + id + "&pageno=0&pagesize=";
    // The rank request uses the same path as the list, but with a page size of 0.
    EXPECT_THAT(
        server->targets(),
        ElementsAre("/api/datas.jsp?gameid=1016&topid=151&data=0&imei=" + id + "&username=A%26b%3Dc%20d",
                    "/api/datas.jsp?gameid=1016&topid=149&data=1200&imei=" + id + "&username=Zo%C3%AB~",
                    "/api/gameDetail.jsp?gameid=1016", "/api/getNow.jsp", top + "100&topid=151",
                    top + "0&topid=151", "/api/getKey.jsp"));
    // The id is part of the URLs sent, so a logged URL has to mask it.
    EXPECT_THAT(log.lines(), Each(Not(HasSubstr(id))));
    EXPECT_THAT(log.lines(),
                Contains(AllOf(StartsWith("updloadDataRequest, url = http"), HasSubstr("&imei=***&"))));
}

TEST_F(Client, AnUploadNamesAnUnnamedPlayerFirst) {
    outcomeOf("{}");
    EXPECT_THAT(profile.getUsername(), MatchesRegex("User[0-9]+"));
    // Index 1 is the upload, as the name request goes out before it; the invented name must be
    // both stored and sent.
    EXPECT_THAT(server->targets()[1], EndsWith("&username=" + profile.getUsername()));
}

TEST_F(Client, ReadsOnlyMembersOfTheRightPlaceAndType) {
    // Pairs of a body and the notes it leads to. A result must be a string and is not found behind
    // another member; a repeated currtime counts at its first string. Numbers too large for an int
    // end at 2147483647: 1e99 does, and so does a num of twenty nines. A row whose ordernum is a
    // string is dropped, while the player's own row needs it as a string. The long runs of
    // brackets must be turned down without exhausting the stack.
    const std::pair<std::string, Texts> cases[] = {
        {R"({"result":"1"})", {"upload 1", "rank 0"}},
        {R"({"result":1})", nothingUseful},
        {R"({"x":0,"result":"1","content":"late"})", nothingUseful},
        {R"({"content":"Hello %s"})", {"upload 0", "notice Hello %s", "rank 0"}},
        {R"({"content":["Hello"]})", nothingUseful},
        {R"({"currtime":5,"currtime":"2-3-4-","currtime":"x"})", {"upload 0", "date 2-3-4-", "rank 0"}},
        {R"({"list":[{"ordernum":1,"username":"A","num":"90 pts"},{"ordernum":"2","username":7,"num":80}]})",
         {"upload 0", "row1 1,A,90", "rank 0"}},
        {R"({"mytop":{"ordernum":"12","num":"-3"},"x":0,"list":[{"ordernum":1}],"list":[{"ordernum":2}]})",
         {"upload 0", "row2 12,,-3", "row1 1,,0", "row3 0,,0", "rank 12"}},
        {R"({"list":[{"ordernum":1e99,"num":"99999999999999999999"},3],"mytop":{"ordernum":4}})",
         {"upload 0", "row1 2147483647,,2147483647", "row2 0,,0", "row3 0,,0", "rank 0"}},
        {R"({"list":"none","mytop":[]})", {"upload 0", "row2 0,,0", "row3 0,,0", "rank 0"}},
        {"", nothingUseful},
        {"<html>Sorry</html>", nothingUseful},
        {R"([{"result":"1"}])", nothingUseful},
        {R"({"result":"1","content":)", nothingUseful},
        {std::string(500'000, '['), nothingUseful},
        {R"({"content":)" + std::string(400'000, '[') + std::string(400'000, ']') + "}", nothingUseful},
    };
    // The message shows only the start of the body, as some are hundreds of thousands of
    // characters long.
    for (const auto& [body, expected] : cases) EXPECT_EQ(outcomeOf(body), expected) << body.substr(0, 100);
    // The notice read in one of the early cases survives the later bodies that have none, and its
    // percent sign is not taken as a format.
    EXPECT_EQ(game.getBulletinText(), "Hello %s");
}

TEST_F(Client, TakesNoMoreRowsThanThePageAskedForAndNoneBeforeTheFirstPlace) {
    std::string rows;
    // The ranks start at -2, so three rows come before first place. They still count towards the
    // page of 100, which leaves ranks 1 to 97.
    for (int rank = -2; rank < 20'000; ++rank) rows += format(R"({"ordernum":%d,"num":"1"},)", rank);
    // Drops the comma after the last row, which would make the list invalid JSON.
    rows.pop_back();
    Texts expected{"upload 0"};
    for (int rank = 1; rank <= 97; ++rank) expected.push_back(format("row1 %d,,1", rank));
    expected.insert(expected.end(), {"row3 0,,0", "rank 0"});
    EXPECT_EQ(outcomeOf(R"({"list":[)" + rows + R"(],"list":[{"ordernum":500}]})"), expected);
}

TEST_F(Client, AFailedTransferIsLoggedAndNeverHoldsUpTheCaller) {
    // Each member would be heard if the transfer succeeded, so silence proves that a faulty one is
    // discarded whole.
    const std::string good = R"({"result":"1","currtime":"1-1-1-","mytop":{"ordernum":"1"}})";
    // The refusal comes last because it removes the server that the other faults need.
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"silence", [&] { server->staySilent(); }},
        {"cut off", [&] { server->sendRaw("HTTP/1.1 200 OK\r\nContent-Length: 999\r\n\r\n" + good); }},
        {"not HTTP", [&] { server->sendRaw(good); }},
        {"error status", [&] { server->replyWith(good, 500); }},
        {"huge", [&] { server->replyWith(good + std::string(2 * HttpClient::kMaxBodySize, ' ')); }},
        {"refusal", [&] { server.reset(); }},
    };
    constexpr auto kTimeout = 400ms;
    HttpClient::instance().setReadTimeout(kTimeout);
    for (const auto& [name, arrange] : faults) {
        SCOPED_TRACE(name);
        arrange();
        const tests::LogWatch log;
        const auto start = std::chrono::steady_clock::now();
        sendEveryKind();
        runPostedTasks();
        // Sending and running the tasks at hand must take less than one read timeout, even when
        // the server says nothing.
        EXPECT_LT(std::chrono::steady_clock::now() - start, kTimeout);
        EXPECT_EQ(outcome(), nothingUseful);
        // One line for each of the seven requests.
        EXPECT_THAT(log.lines(), Contains(StartsWith("Receive Error! ")).Times(7));
    }
}

TEST_F(Client, ControlKeysAccumulateAndReachTheProfile) {
    // Key and value may come in either order, and both lists are read; the later 2 replaces the 1.
    outcomeOf(R"({"list":[{"key":"Zorvanta_recommend_E","value":"1"},{"value":"keyless"},{}],
                  "list":[{"value":"2","key":"Zorvanta_recommend_E"}]})");
    EXPECT_EQ(profile.getPopCode(), 2);
    EXPECT_EQ(game.getControlValue(""), "keyless");
    EXPECT_EQ(game.getControlValue("other"), "");

    // An unreadable reply must not reset the code received before.
    outcomeOf("not JSON");
    EXPECT_EQ(profile.getPopCode(), 2);
}

TEST_F(Client, RepliesGoToWhateverTheSlotHoldsWhenTheyArrive) {
    server->replyWith(R"({"currtime":"now"})");
    game.getDateRequest(noting("first"));
    // There is one slot for the date callback, so this replaces the first while its request is
    // still open, and both replies go to the second.
    game.getDateRequest(noting("second"));
    EXPECT_THAT(outcome(), ElementsAre("second now", "second now"));
}

TEST_F(Client, AnEmptySlotIsNeverCalled) {
    // A good and a failed reply take different paths to the callback, and both must cope with an
    // empty slot.
    for (const int status : {200, 500}) {
        server->replyWith(R"({"content":"x","currtime":"y","list":[{}],"mytop":{}})", status);
        sendEveryKind();
        // The null callback also displaces the one set by the earlier upload, whose reply is still
        // to come; the rank request below does the same.
        game.uploadDataRequest(kEndlessBoard, "1", nullptr);
        game.getMyRankRequest(kEndlessBoard, nullptr);
        game.cancelBulletinDataRequest();
        game.cancelDateRequest();
        game.cancelTopListRequest();
        EXPECT_THAT(outcome(), IsEmpty());
    }
}

TEST_F(Client, ACallbackMayCancelItselfInTheMiddleOfAList) {
    server->replyWith(R"({"list":[{"ordernum":1},{"ordernum":2}],"mytop":{}})");
    game.getTopListRequest(kEndlessBoard, [this, note = noting("row")](const RankData& row, RankKind) {
        // Cancelling gives up the very callback that is running, yet its captures are used on the
        // next line and must still exist. Neither the second row nor the own row may follow.
        game.cancelTopListRequest();
        note(std::to_string(row.rank));
    });
    EXPECT_THAT(outcome(), ElementsAre("row 1"));
}

}  // namespace

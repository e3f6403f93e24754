/*
 * Checks the HTTP client against a scripted server on the same machine. Requests are fetched in
 * the background, and their replies wait as posted tasks until the main thread runs them; the
 * tests rely on this split to see when callbacks happen.
 */
#include "engine/io/HttpClient.h"

#include <gmock/gmock.h>

#include "engine/core/Tasks.h"
#include "tests/support/Loopback.h"

using namespace engine;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

HttpResponse fetch(const std::string& url) {
    std::vector<HttpResponse> responses;
    HttpClient::instance().get(url, [&](const HttpResponse& response) { responses.push_back(response); });
    // The callback writes to a local vector, so the reply has to be delivered before this function
    // returns.
    tests::deliverReplies();
    EXPECT_EQ(responses.size(), 1u);
    return responses.at(0);
}

TEST(HttpClient, RepliesComeInOrderAndOnlyWhenTheMainThreadAsks) {
    tests::ScriptedServer server;
    server.replyWith("pong");
    // A client that obeyed this proxy setting would not reach the scripted server, and the replies
    // would lack their "pong".
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    std::string heard;
    for (const std::string name : {"a", "b", "c"}) {
        HttpClient::instance().get(server.url("/" + name), [&heard, name](const HttpResponse& response) {
            heard += name + response.body;
        });
    }
    HttpClient::instance().waitUntilIdle();
    // All requests are done by now, yet no callback has run.
    EXPECT_EQ(heard, "");
    runPostedTasks();
    EXPECT_EQ(heard, "apongbpongcpong");
    EXPECT_THAT(server.targets(), testing::ElementsAre("/a", "/b", "/c"));
}

TEST(HttpClient, TheBodyMayFillItsLimitButNotPassIt) {
    tests::ScriptedServer server;
    server.replyWith(std::string(HttpClient::kMaxBodySize, 'x'));
    EXPECT_TRUE(fetch(server.url()).succeeded);
    server.replyWith(std::string(HttpClient::kMaxBodySize + 1, 'x'));
    EXPECT_EQ(fetch(server.url()).error, "The reply is too long");
}

TEST(HttpClient, FetchesNothingButTheHttpUrlItWasGiven) {
    tests::ScriptedServer server;
    server.sendRaw("HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(fetch(server.url()).error, "HTTP status 302");
    // A file URL must not turn the client into a reader of local files.
    EXPECT_EQ(fetch("file:///etc/passwd").body, "");
}

TEST(HttpClient, GoesAtOnceWithRequestsUnderWayAndNeverAnswersThem) {
    tests::ScriptedServer server;
    std::optional<HttpClient> client(std::in_place);
    for (int i = 0; i < 3; ++i) client->get(server.url(), [](const HttpResponse&) { ADD_FAILURE(); });
    while (server.targets().empty()) std::this_thread::sleep_for(1ms);

    // The server has seen a request by now, so the client is destroyed with work under way.
    const auto start = Clock::now();
    client.reset();
    EXPECT_LT(Clock::now() - start, 900ms);
    // Runs whatever the client may have posted before it went; a callback among it would fail the
    // test.
    runPostedTasks();
}

}  // namespace

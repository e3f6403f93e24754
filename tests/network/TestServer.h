#pragma once

#include <string>

#include "host/server/LocalServer.h"
#include "platform/RankData.h"
#include "tests/support/Loopback.h"

namespace tests {

/// The local server, on this process's own address and with its scores in memory, and the game pointed at it.
/// Without one, the game's requests fail at once. `deliverReplies` waits for either outcome.
class TestServer {
public:
    TestServer();

    /// Puts another device's player on a board.
    void addPlayer(const std::string& name, int score, int board = zorvanta::kEndlessBoard);
    host::Leaderboards& boards() { return server_.boards(); }

private:
    host::LocalServer server_;
    int playersAdded_ = 0;
};

}  // namespace tests

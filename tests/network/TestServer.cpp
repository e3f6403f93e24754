/*
 * Starts the local server for a test, directs the game to it and fills its boards.
 */
#include "tests/network/TestServer.h"

#include <gtest/gtest.h>

#include "platform/AndroidInterface.h"

namespace tests {

TestServer::TestServer() : server_(ownLoopbackAddress(), {}) {
    EXPECT_TRUE(server_.isServing());
    zorvanta::AndroidInterface::getInstance()->setServerHost(ownLoopbackAddress());
}

void TestServer::addPlayer(const std::string& name, int score, int board) {
    // A fresh device for each call, other-1, other-2 and so on, keeps equal names in separate
    // rows.
    const std::string device = "other-" + std::to_string(++playersAdded_);
    boards().setName(device, name);
    boards().submit(board, device, score);
}

}  // namespace tests

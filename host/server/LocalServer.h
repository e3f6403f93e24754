#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "host/server/Leaderboards.h"

namespace host {

class DeadlineServer;

/// A game server for one machine: date, notice, control keys and leaderboards. It answers on threads of its
/// own for as long as it lives.
class LocalServer {
public:
    static constexpr const char* kDefaultAddress = "127.0.0.1";
    static constexpr int kPort = 8999;
    /// The file's name in the folder.
    static constexpr const char* kScoresFile = "scores.db";

    /// Keeps its scores in the folder, or in memory if that is empty. When the address is not a loopback
    /// one, or its port is taken, it warns and serves nothing.
    LocalServer(const std::string& address, const std::filesystem::path& folder);
    ~LocalServer();

    bool isServing() const { return serving_.valid(); }
    Leaderboards& boards() { return boards_; }

private:
    Leaderboards boards_;
    std::unique_ptr<DeadlineServer> server_;
    std::future<bool> serving_;
};

}  // namespace host

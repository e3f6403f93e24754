#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tests {

/// A loopback address that belongs to this process, so that tests can listen side by side on one port.
std::string ownLoopbackAddress();

/// A real socket on the process's own address that answers every request with the bytes it was given.
class ScriptedServer {
public:
    static constexpr int kPort = 8999;

    ScriptedServer();
    ~ScriptedServer();

    std::string url(const std::string& target = "/") const;

    /// A well-formed reply.
    void replyWith(const std::string& body, int status = 200);
    /// Sends these bytes and hangs up.
    void sendRaw(std::string bytes);
    /// Keeps the connection open and says nothing, as it does at first.
    void staySilent() { sendRaw({}); }

    /// The path and query of each request so far.
    std::vector<std::string> targets() const;

private:
    void serve(int connection);

    int listener_;
    mutable std::mutex mutex_;
    std::string reply_;
    std::vector<std::string> targets_;
    std::vector<int> silentConnections_;
    std::thread thread_;
};

/// Waits for the shared HTTP client's transfers to end, and runs their callbacks.
void deliverReplies();

}  // namespace tests

#include "host/server/LocalServer.h"

#include <arpa/inet.h>
#include <httplib.h>

#include "engine/core/Log.h"
#include "host/server/Api.h"
#include "host/server/DeadlineServer.h"

namespace host {
namespace {

/// A connection that says nothing keeps its worker for half a second (DeadlineServer::kRequestTime), so a
/// burst of fewer than three times as many of them holds up a real request by a second at most.
constexpr int kThreadCount = 32;

bool isLoopback(const std::string& address) {
    in_addr parsed{};
    return inet_pton(AF_INET, address.c_str(), &parsed) == 1 &&
           ntohl(parsed.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

void configure(DeadlineServer& server) {
    // The library's own options would let two servers share the port, each hearing half the requests.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreadCount).release(); };
    server.set_payload_max_length(0);
}

}  // namespace

LocalServer::LocalServer(const std::string& address, const std::filesystem::path& folder)
    : boards_(folder.empty() ? folder : folder / kScoresFile), server_(std::make_unique<DeadlineServer>()) {
    configure(*server_);
    serveApi(*server_, boards_);
    if (isLoopback(address) && server_->bindToPort(address, kPort)) {
        serving_ = std::async(std::launch::async, [this] { return server_->listen_after_bind(); });
    } else {
        engine::logWarning("The local server cannot listen on %s:%d; going on without it", address.c_str(),
                           kPort);
    }
}

LocalServer::~LocalServer() {
    if (!isServing()) return;
    // A server that has not begun to listen does not hear `stop`.
    const auto hasEnded = [this] {
        return serving_.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready;
    };
    while (!server_->is_running()) {
        if (hasEnded()) return;
    }
    server_->stop();
    serving_.wait();
}

}  // namespace host

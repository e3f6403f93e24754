#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <string>

namespace host {

/// An HTTP server that answers one request for each connection, and gives each connection a fixed time from
/// when a worker takes it up: one that has not sent its whole request by then, because it is idle or slow, is
/// closed without an answer. The answer has as long again to go out, so no client holds a worker for longer.
class DeadlineServer : public httplib::Server {
public:
    static constexpr std::chrono::milliseconds kRequestTime{500};
    /// The request line and headers together; the game's are a few hundred bytes.
    static constexpr std::size_t kMaxRequestSize = 16 * 1024;

    /// As bind_to_port, but with room for a burst of connections to wait until they are taken up: beyond the
    /// library's five, one would wait a second to knock again.
    bool bindToPort(const std::string& address, int port);

private:
    bool process_and_close_socket(socket_t socket) override;
};

}  // namespace host

/*
 * Opens a loopback listener that accepts nothing and sends it a request, so that the requests
 * queued behind it wait until the destructor closes the socket.
 */
#include "SlowLine.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/core/Text.h"
#include "engine/io/HttpClient.h"

namespace tests {

SlowLine::SlowLine() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 has the system pick a free one, which getsockname() reads back.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, 1) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    engine::HttpClient::instance().get(engine::format("http://127.0.0.1:%d/", ntohs(address.sin_port)),
                                       [](const auto&) {});
}

SlowLine::~SlowLine() {
    // Closing comes first: it cuts off the pending request, without which the wait would not end.
    close(listener_);
    engine::HttpClient::instance().waitUntilIdle();
}

}  // namespace tests

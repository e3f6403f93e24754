/*
 * Puts time limits around the library's handling of a connection. process_and_close_socket() first
 * collects the whole head of the request under one deadline, then lets the library parse it from
 * memory through ArrivedRequest, so parsing does not wait for the network. The answer is written
 * to the socket under a second deadline. Whatever the outcome, the socket is closed at the end.
 */
#include "host/server/DeadlineServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

/// Whether the socket is ready for the events before the deadline.
bool waitFor(int socket, short events, Clock::time_point deadline) {
    // Rounding up turns a remaining 0.3 ms into 1 instead of 0. The test for left > 0 matters
    // because a negative timeout would make poll wait without limit.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd entry{.fd = socket, .events = events, .revents = 0};
    return left > 0 && poll(&entry, 1, static_cast<int>(left)) == 1;
}

/// The request line and headers, with whatever came after them; nothing unless they are whole in time.
std::optional<std::string> readRequest(int socket, Clock::time_point deadline) {
    std::string request;
    char buffer[2048];
    // The whole text is searched each time, since the blank line may be split between two reads.
    // The deadline is shared by all reads, so sending slowly gains no time.
    while (request.find("\r\n\r\n") == std::string::npos) {
        // The size is tested before a read, so a request can reach at most 16384 + 2048 bytes.
        if (request.size() > DeadlineServer::kMaxRequestSize || !waitFor(socket, POLLIN, deadline)) {
            return std::nullopt;
        }
        const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
        // Zero means that the client closed its side, and a negative count is an error.
        if (count <= 0) return std::nullopt;
        request.append(buffer, static_cast<std::size_t>(count));
    }
    return request;
}

// getpeername and getsockname share this signature, so one function serves both ends. An address
// that is not IPv4 gives an empty ip and port 0.
void describe(int (*name)(int, sockaddr*, socklen_t*), int socket, std::string& ip, int& port) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    char text[INET_ADDRSTRLEN] = "";
    const bool known = name(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
                       address.sin_family == AF_INET &&
                       inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    ip = known ? text : "";
    port = known ? ntohs(address.sin_port) : 0;
}

/// A request that has arrived whole, and the connection that the answer goes back on in a given time.
class ArrivedRequest : public httplib::Stream {
public:
    ArrivedRequest(int socket, std::string request, Clock::time_point deadline)
        : socket_(socket), request_(std::move(request)), deadline_(deadline) {}

    bool is_readable() const override { return readSoFar_ < request_.size(); }
    bool is_writable() const override { return waitFor(socket_, POLLOUT, deadline_); }

    ssize_t read(char* bytes, size_t size) override {
        // Once everything has been read the count is 0, which marks the end of the stream.
        const std::size_t count = std::min(size, request_.size() - readSoFar_);
        std::memcpy(bytes, request_.data() + readSoFar_, count);
        readSoFar_ += count;
        return static_cast<ssize_t>(count);
    }

    /// Sends what fits without waiting, so that a client that reads nothing cannot hold it past the deadline.
    ssize_t write(const char* bytes, size_t size) override {
        while (is_writable()) {
            // MSG_NOSIGNAL makes a closed connection an error here instead of a signal that could
            // end the process. Only EAGAIN goes back to waiting; a partial send returns its count.
            const ssize_t sent = send(socket_, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent >= 0 || errno != EAGAIN) return sent;
        }
        return -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        describe(getpeername, socket_, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        describe(getsockname, socket_, ip, port);
    }
    socket_t socket() const override { return socket_; }

private:
    int socket_;
    std::string request_;
    std::size_t readSoFar_ = 0;
    Clock::time_point deadline_;
};

}  // namespace

bool DeadlineServer::bindToPort(const std::string& address, int port) {
    // The second listen replaces the length of the queue, and runs only if binding gave a socket.
    return bind_to_port(address, port) && ::listen(svr_sock_, SOMAXCONN) == 0;
}

bool DeadlineServer::process_and_close_socket(socket_t socket) {
    bool answered = false;
    if (auto request = readRequest(socket, Clock::now() + kRequestTime)) {
        // The time for the answer starts now, however long the request took.
        ArrivedRequest stream(socket, std::move(*request), Clock::now() + kRequestTime);
        bool closed = false;
        // The true asks the library to close after this request instead of keeping the connection
        // alive.
        answered = process_request(stream, true, closed, nullptr);
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return answered;
}

}  // namespace host

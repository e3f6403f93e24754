/*
 * Runs a small HTTP server for tests on an address made from the process id. Its thread takes one
 * connection at a time, notes the target and sends the stored bytes, while the test changes those
 * bytes and reads the targets under the same mutex.
 */
#include "tests/support/Loopback.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

#include "engine/core/Tasks.h"
#include "engine/core/Text.h"
#include "engine/io/HttpClient.h"

namespace tests {

std::string ownLoopbackAddress() {
    const int id = getpid();
    return engine::format("127.%d.%d.%d", 1 + (id >> 16), (id >> 8) & 255, id & 255);
}

ScriptedServer::ScriptedServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    const int on = 1;
    // Lets a new server bind while old connections to the port are still timing out.
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in address{AF_INET, htons(kPort), {inet_addr(ownLoopbackAddress().c_str())}};
    if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, SOMAXCONN) != 0) {
        throw std::runtime_error("cannot listen on " + url());
    }
    thread_ = std::thread([this] {
        // An accept() broken off by a signal is repeated; another failure, such as the shutdown in
        // the destructor, ends the loop.
        for (int connection; (connection = TEMP_FAILURE_RETRY(accept(listener_, nullptr, nullptr))) >= 0;) {
            serve(connection);
        }
    });
}

ScriptedServer::~ScriptedServer() {
    // The shutdown wakes the waiting accept(). The descriptors are closed after the join, when the
    // thread can no longer use them or add a silent connection.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
    for (const int connection : silentConnections_) close(connection);
}

std::string ScriptedServer::url(const std::string& target) const {
    return engine::format("http://%s:%d%s", ownLoopbackAddress().c_str(), kPort, target.c_str());
}

void ScriptedServer::replyWith(const std::string& body, int status) {
    sendRaw(engine::format("HTTP/1.1 %d Scripted\r\nContent-Length: %zu\r\n\r\n", status, body.size()) +
            body);
}

void ScriptedServer::sendRaw(std::string bytes) {
    const std::scoped_lock lock(mutex_);
    reply_ = std::move(bytes);
}

std::vector<std::string> ScriptedServer::targets() const {
    const std::scoped_lock lock(mutex_);
    return targets_;
}

void ScriptedServer::serve(int connection) {
    std::string request;
    // Reads up to the blank line that ends the headers; a body is left unread.
    for (char byte; !request.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1;) request += byte;
    std::string method;
    std::string target;
    std::istringstream(request) >> method >> target;

    const std::scoped_lock lock(mutex_);
    targets_.push_back(target);
    // An empty reply means silence: the connection stays open until the destructor closes it.
    if (reply_.empty()) return silentConnections_.push_back(connection);
    // MSG_NOSIGNAL turns a client that has hung up into an error result instead of a SIGPIPE that
    // would end the program.
    send(connection, reply_.data(), reply_.size(), MSG_NOSIGNAL);
    close(connection);
}

void deliverReplies() {
    engine::HttpClient::instance().waitUntilIdle();
    engine::runPostedTasks();
}

}  // namespace tests

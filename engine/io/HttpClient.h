#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Worker;

struct HttpResponse {
    /// The whole body arrived, with a status of success.
    bool succeeded = false;
    std::string body;
    /// Why not; it never quotes the URL's query.
    std::string error;
};

/// Sends GET requests from a worker thread, one after the other, and answers them in the same order on the
/// main thread, to which it belongs.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// A longer body fails the transfer.
    static constexpr std::size_t kMaxBodySize = 1024 * 1024;

    static HttpClient& instance();

    HttpClient();
    /// Drops the requests under way, unanswered, without waiting for them.
    ~HttpClient();

    /// The time-outs hold for the requests that follow.
    void setConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }
    /// The time that a transfer may take as a whole.
    void setReadTimeout(std::chrono::milliseconds timeout) { readTimeout_ = timeout; }

    /// Returns at once. The callback runs exactly once, among the tasks posted to the main thread.
    void get(std::string url, Callback callback);

    /// Blocks until every transfer has ended; the next frame then delivers the replies. For tests.
    void waitUntilIdle();

private:
    std::chrono::milliseconds connectTimeout_ = std::chrono::seconds(30);
    std::chrono::milliseconds readTimeout_ = std::chrono::seconds(30);
    std::unique_ptr<Worker> worker_;
};

/// Percent-encodes every byte but the unreserved characters of RFC 3986.
std::string percentEncode(std::string_view text);

}  // namespace engine

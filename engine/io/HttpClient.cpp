#include "engine/io/HttpClient.h"

#include <curl/curl.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Tasks.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

constexpr int kPollMilliseconds = 1000;

struct Request {
    std::string url;
    std::chrono::milliseconds connectTimeout;
    std::chrono::milliseconds readTimeout;
};

std::size_t appendToBody(char* data, std::size_t, std::size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + size > HttpClient::kMaxBodySize) return CURL_WRITEFUNC_ERROR;
    body.append(data, size);
    return size;
}

Handle prepare(const Request& request, std::string& body) {
    Handle handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.readTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Requests are rare, and an idle connection would keep a server from stopping.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    // Otherwise giving up on a transfer would wait for its name look-up.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    // A proxy named in the environment cannot reach this machine's own addresses.
    if (request.url.starts_with("http://127.") || request.url.starts_with("http://localhost:")) {
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    }
    return handle;
}

/// Empty when the transfer was a success.
std::string errorOf(CURL* curl, CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return "The reply is too long";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return status / 100 == 2 ? "" : format("HTTP status %ld", status);
}

}  // namespace

/// The thread that works through the requests. It uses curl's multi interface for one transfer at a time,
/// because that is the one that another thread can interrupt.
class HttpClient::Worker {
public:
    explicit Worker(std::weak_ptr<Callbacks> callbacks)
        : callbacks_(std::move(callbacks)), thread_([this](const std::stop_token& stop) { run(stop); }) {}

    void add(Request request) {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(request));
        changed_.notify_all();
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return queue_.empty(); });
    }

private:
    void run(const std::stop_token& stop) {
        const std::stop_callback interrupt(stop, [this] { curl_multi_wakeup(multi_.get()); });
        std::unique_lock lock(mutex_);
        while (changed_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
            const Request request = queue_.front();
            lock.unlock();
            deliver(transfer(request, stop));
            lock.lock();
            queue_.pop_front();
            changed_.notify_all();
        }
    }

    HttpResponse transfer(const Request& request, const std::stop_token& stop) {
        HttpResponse response;
        const Handle handle = prepare(request, response.body);
        CURLM* multi = multi_.get();
        curl_multi_add_handle(multi, handle.get());
        int pending = 0;
        while (curl_multi_perform(multi, &pending) == CURLM_OK && pending > 0 && !stop.stop_requested()) {
            curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
        const CURLMsg* outcome = curl_multi_info_read(multi, &pending);
        response.error = errorOf(handle.get(), outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK);
        response.succeeded = response.error.empty();
        curl_multi_remove_handle(multi, handle.get());
        return response;
    }

    void deliver(HttpResponse response) const {
        postToMainThread([weakCallbacks = callbacks_, response = std::move(response)] {
            const std::shared_ptr<Callbacks> callbacks = weakCallbacks.lock();
            if (!callbacks) return;
            const Callback callback = std::move(callbacks->front());
            callbacks->pop_front();
            if (callback) callback(response);
        });
    }

    const std::weak_ptr<Callbacks> callbacks_;
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Request> queue_;  ///< A request stays here until its reply has been posted.
    std::jthread thread_;
};

HttpClient& HttpClient::instance() {
    // Not immortal: its thread has to end before the libraries under it shut down.
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : callbacks_(std::make_shared<Callbacks>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    worker_ = std::make_unique<Worker>(callbacks_);
}

HttpClient::~HttpClient() = default;

void HttpClient::get(std::string url, Callback callback) {
    callbacks_->push_back(std::move(callback));
    worker_->add({std::move(url), connectTimeout_, readTimeout_});
}

void HttpClient::waitUntilIdle() {
    worker_->waitUntilIdle();
}

std::string percentEncode(std::string_view text) {
    // curl takes a length of 0 to mean that the text is zero-terminated.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

}  // namespace engine

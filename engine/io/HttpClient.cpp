#include "engine/io/HttpClient.h"

#include <curl/curl.h>

#include "engine/core/Text.h"
#include "engine/core/Worker.h"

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

/// Uses curl's multi interface for the one transfer, because that is the one that another thread can
/// interrupt.
HttpResponse transfer(const Request& request, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    const std::stop_callback interrupt(stop, [&multi] { curl_multi_wakeup(multi.get()); });
    HttpResponse response;
    const Handle handle = prepare(request, response.body);
    curl_multi_add_handle(multi.get(), handle.get());
    int pending = 0;
    while (curl_multi_perform(multi.get(), &pending) == CURLM_OK && pending > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &pending);
    response.error = errorOf(handle.get(), outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK);
    response.succeeded = response.error.empty();
    curl_multi_remove_handle(multi.get(), handle.get());
    return response;
}

}  // namespace

HttpClient& HttpClient::instance() {
    // Not immortal: its thread has to end before the libraries under it shut down.
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : worker_(std::make_unique<Worker>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() = default;

void HttpClient::get(std::string url, Callback callback) {
    const Request request{std::move(url), connectTimeout_, readTimeout_};
    const auto response = std::make_shared<HttpResponse>();
    worker_->add([request, response](const std::stop_token& stop) { *response = transfer(request, stop); },
                 [callback = std::move(callback), response] {
                     if (callback) callback(*response);
                 });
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

// What AndroidInterface asks of the game server.

#include <vector>

#include "engine/io/HttpClient.h"
#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "utils/Prelude.h"

namespace zorvanta {
namespace {

constexpr std::chrono::seconds kConnectTimeout(8);
constexpr const char* kGameId = "1016";

// The queries and the masking in queryText share this constant; a device id sent under another key
// would reach the log in full.
constexpr std::string_view kDeviceKey = "imei";
/// The device id is all that identifies a player to the server, so the log never shows it.
constexpr const char* kMaskedDevice = "***";

using Query = std::vector<std::pair<std::string_view, std::string>>;

enum class Device { Shown, Masked };

// For a gameid of 1016 and a masked imei the result is ?gameid=1016&imei=***. An empty query gives
// empty text, so the address gets no question mark. Only values are percent-encoded, so keys must
// be plain URL text.
std::string queryText(const Query& query, Device device) {
    std::string text;
    for (const auto& [key, value] : query) {
        text += text.empty() ? '?' : '&';
        text += std::string(key) + '=';
        text += key == kDeviceKey && device == Device::Masked ? kMaskedDevice : percentEncode(value);
    }
    return text;
}

// The last three parameters are all strings, so the compiler will not notice if they are swapped.
Query scoreQuery(int board, const std::string& score, const std::string& imei, const std::string& username) {
    return {{"gameid", kGameId},
            {"topid", std::to_string(board)},
            {"data", score},
            {kDeviceKey, imei},
            {"username", username}};
}

}  // namespace

// What one call to send needs. Initializers name the fields and must keep this order. A request
// without parameters leaves out the query, and the URL is logged unless logsUrl is switched off.
struct AndroidInterface::Request {
    const char* path;
    Query query;
    const char* logPrefix;
    bool logsUrl = true;
    Handler handler;
};

void AndroidInterface::send(const Request& request) {
    const std::string address = format("http://%s:%d%s", serverHost_.c_str(), kServerPort, request.path);
    // The query is built twice: masked for the log here, and with the real device id for the
    // transfer below. With logsUrl off, only the prefix is logged.
    const std::string loggedUrl = request.logsUrl ? address + queryText(request.query, Device::Masked) : "";
    logDebug("%s%s", request.logPrefix, loggedUrl.c_str());

    HttpClient& client = HttpClient::instance();
    client.setConnectTimeout(kConnectTimeout);
    // The handler is copied into the bound call, so the request may be gone when the reply comes.
    // The interface itself is bound as a bare pointer and has to outlive the transfer.
    client.get(address + queryText(request.query, Device::Shown), std::bind_front(request.handler, this));
}

// Uses the same path as a score upload, with a score of 0 on the endless board. Its own handler
// keeps the reply away from the upload callback.
void AndroidInterface::setUsernameRequest(const std::string& username) {
    send({.path = "/api/datas.jsp",
          .query = scoreQuery(kEndlessBoard, "0", getImei(), username),
          .logPrefix = "setUsernameRequest, url = ",
          .logsUrl = false,
          .handler = &AndroidInterface::setUsernameResponse});
}

void AndroidInterface::uploadDataRequest(int board, const std::string& score, const TextCallback& callback) {
    uploadCallback_ = callback;
    UserData& profile = *UserData::getInstance();
    // An unnamed profile is either empty or holds the placeholder name. This has to be settled
    // before the query below reads the name.
    if (profile.getUsername().empty() || profile.getUsername() == UserData::kNoUsername) {
        profile.setRandomName();
    }
    send({.path = "/api/datas.jsp",
          .query = scoreQuery(board, score, getImei(), profile.getUsername()),
          .logPrefix = "updloadDataRequest, url = ",
          .handler = &AndroidInterface::uploadDataResponse});
}

void AndroidInterface::bulletinDataRequest(const TextCallback& callback) {
    bulletinCallback_ = callback;
    send({.path = "/api/gameDetail.jsp",
          .query = {{"gameid", kGameId}},
          .logPrefix = "updloadDataRequest, url = ",
          .logsUrl = false,
          .handler = &AndroidInterface::bulletinDataResponse});
}

void AndroidInterface::getDateRequest(const TextCallback& callback) {
    dateCallback_ = callback;
    send({.path = "/api/getNow.jsp",
          .logPrefix = "getDateRequest, url = ",
          .handler = &AndroidInterface::getDateResponse});
}

void AndroidInterface::getTopListRequest(int board, const TopListCallback& callback) {
    topListCallback_ = callback;
    requestBoard(board, kTopListSize, &AndroidInterface::getTopListResponse);
}

// Shares its request with the top list but asks for no rows, as its handler reads only the
// player's own entry.
void AndroidInterface::getMyRankRequest(int board, const TextCallback& callback) {
    myRankCallback_ = callback;
    requestBoard(board, 0, &AndroidInterface::getMyRankResponse);
}

// The reply is told apart by the handler alone, so the page size and the handler have to match.
void AndroidInterface::requestBoard(int board, int pageSize, Handler handler) {
    send({.path = "/api/top.jsp",
          .query = {{"gameid", kGameId},
                    {"flag", "3"},
                    {"type", "zh"},
                    {kDeviceKey, getImei()},
                    {"pageno", "0"},
                    {"pagesize", std::to_string(pageSize)},
                    {"topid", std::to_string(board)}},
          .logPrefix = "getEndlessTopListRequest url = ",
          .handler = handler});
}

// Takes no callback: the values land in controlKeys_, where getControlValue finds them.
void AndroidInterface::getControlKeysRequest() {
    send({.path = "/api/getKey.jsp",
          .logPrefix = "getControlKeysRequest url = ",
          .handler = &AndroidInterface::getControlKeysResponse});
}

// Looks up without inserting. A caller cannot tell an unknown key from one whose value is empty.
std::string AndroidInterface::getControlValue(const std::string& key) const {
    const auto entry = controlKeys_.find(key);
    return entry == controlKeys_.end() ? std::string() : entry->second;
}

}  // namespace zorvanta

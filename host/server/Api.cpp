/*
 * Answers the game's queries over HTTP with JSON objects. serve() wraps each handler: it opens the
 * object, lets the handler write the members, and turns exceptions into error statuses. Handlers
 * read their parameters through textOf() and numberOf(), which throw BadQuery for a value that is
 * missing or out of range. The upload and the top list share one Leaderboards by reference, so it
 * must outlive the server's use of these handlers.
 */
#include "host/server/Api.h"

#include <httplib.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <climits>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "host/server/Leaderboards.h"

namespace host {
namespace {

using httplib::Request;
using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

constexpr int kGameId = 1016;
constexpr int kMaxPageSize = 100;
constexpr std::size_t kMaxTextSize = 128;
/// What a player without a name is called.
constexpr const char* kNoName = "None";
constexpr const char* kNotice =
    "Welcome aboard, pilot!\n\n"
    "The mothership Zorvanta is closing in. Sign in every day for supplies, keep your fighter upgraded, "
    "and see how long you last in Endless mode.\n\n"
    "Good hunting!";

constexpr int kBadRequest = 400;
constexpr int kServerError = 500;

// Not a std::exception, so serve() can tell a client's mistake from a failure of its own. It keeps
// only the pointer, which suits the string literals passed as keys.
struct BadQuery {
    const char* key;
};

std::string textOf(const Request& request, const char* key, std::size_t minSize = 1) {
    std::string text = request.get_param_value(key);
    // A missing parameter also reads as empty text, so has_param is what rejects it when minSize
    // is 0: "username=" passes, but no username at all does not. Sizes are in bytes.
    if (!request.has_param(key) || text.size() < minSize || text.size() > kMaxTextSize) throw BadQuery{key};
    return text;
}

int numberOf(const Request& request, const char* key, int min = 0, int max = INT_MAX) {
    const std::string text = textOf(request, key);
    const char* const end = text.data() + text.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12a" stops early, and 99999999999 reports an error
    // because it does not fit an int. "-1" parses but falls below the default minimum.
    if (error != std::errc() || stop != end || number < min || number > max) throw BadQuery{key};
    return number;
}

void checkGame(const Request& request) {
    // Equal bounds turn the range check into a test for this one value.
    numberOf(request, "gameid", kGameId, kGameId);
}

void writeText(JsonWriter& json, const char* key, const std::string& text) {
    json.Key(key);
    // The explicit length keeps any zero byte inside the text from ending it early.
    json.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void writeNameAndScore(JsonWriter& json, const Leaderboards::Entry& entry) {
    writeText(json, "username", entry.name.empty() ? kNoName : entry.name);
    // The score is sent as a JSON string, not as a number.
    writeText(json, "num", std::to_string(entry.score));
}

void answerUpload(Leaderboards& boards, const Request& request, JsonWriter& json) {
    checkGame(request);
    // All parameters are read before the boards are touched, so a bad query changes nothing.
    const int board = numberOf(request, "topid");
    const int score = numberOf(request, "data");
    const std::string device = textOf(request, "imei");
    const std::string name = textOf(request, "username", 0);
    // The game keeps the old name in these cases, and so must the board.
    if (!name.empty() && name != kNoName) boards.setName(device, name);
    boards.submit(board, device, score);
    // The reply is the same whether or not the score beat the old best.
    writeText(json, "result", "1");
}

void answerTopList(Leaderboards& boards, const Request& request, JsonWriter& json) {
    checkGame(request);
    const int board = numberOf(request, "topid");
    // Pages count from 0, so page 2 of size 10 starts at offset 20. The upper bound keeps the
    // product below within an int: 21474836 * 100 is 2147483600.
    const int pageNumber = numberOf(request, "pageno", 0, INT_MAX / kMaxPageSize);
    const int pageSize = numberOf(request, "pagesize", 0, kMaxPageSize);
    const Leaderboards::Entry own = boards.entryOf(board, textOf(request, "imei"));

    json.Key("list");
    json.StartArray();
    for (const Leaderboards::Entry& entry : boards.page(board, pageNumber * pageSize, pageSize)) {
        json.StartObject();
        json.Key("ordernum");
        json.Int(entry.rank);
        writeNameAndScore(json, entry);
        json.EndObject();
    }
    json.EndArray();

    json.Key("mytop");
    json.StartObject();
    // Here the rank is text, whereas in the list above it is a number.
    writeText(json, "ordernum", std::to_string(own.rank));
    writeNameAndScore(json, own);
    json.EndObject();
}

void answerNotice(const Request& request, JsonWriter& json) {
    checkGame(request);
    writeText(json, "content", kNotice);
}

void answerDate(const Request&, JsonWriter& json) {
    const std::time_t now = engine::wallClock();
    std::tm local{};
    // Handlers can run on several threads at once, and std::localtime would share one buffer among
    // them.
    localtime_r(&now, &local);
    // The game reads a field only if a dash follows it, the day included.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d-%H-%M-%S", &local);
    writeText(json, "currtime", text);
}

void answerControlKeys(const Request&, JsonWriter& json) {
    json.Key("list");
    json.StartArray();
    json.StartObject();
    // The free-gold offer never opens by itself: there is no offer wall behind it here.
    writeText(json, "key", "Zorvanta_recommend_E");
    writeText(json, "value", "0");
    json.EndObject();
    json.EndArray();
}

/// `answer` writes the members of the reply's object.
void serve(httplib::Server& server, const char* path,
           std::function<void(const Request&, JsonWriter&)> answer) {
    server.Get(path, [answer = std::move(answer)](const Request& request, httplib::Response& response) {
        try {
            // The body is handed to the response only once it is complete, so a handler that
            // throws halfway sends no broken JSON.
            rapidjson::StringBuffer body;
            JsonWriter json(body);
            json.StartObject();
            answer(request, json);
            json.EndObject();
            response.set_content(body.GetString(), body.GetSize(), "application/json");
        } catch (const BadQuery& bad) {
            response.status = kBadRequest;
            response.set_content(std::string("Missing or bad parameter: ") + bad.key, "text/plain");
        } catch (const std::exception& error) {
            // The reason goes to the log; the client sees only the status.
            engine::logWarning("The local server cannot answer %s: %s", request.path.c_str(), error.what());
            response.status = kServerError;
        }
    });
}

}  // namespace

void serveApi(httplib::Server& server, Leaderboards& boards) {
    // The library treats these paths as regular expressions, hence the escaped dot. std::ref is
    // needed because bind_front would otherwise copy the boards, and their mutex cannot be copied.
    serve(server, R"(/api/datas\.jsp)", std::bind_front(answerUpload, std::ref(boards)));
    serve(server, R"(/api/top\.jsp)", std::bind_front(answerTopList, std::ref(boards)));
    serve(server, R"(/api/gameDetail\.jsp)", answerNotice);
    serve(server, R"(/api/getNow\.jsp)", answerDate);
    serve(server, R"(/api/getKey\.jsp)", answerControlKeys);
}

}  // namespace host

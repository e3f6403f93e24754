// What AndroidInterface makes of the game server's replies.

#include "engine/io/HttpClient.h"
#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "platform/ServerReply.h"
#include "platform/Slot.h"
#include "utils/Prelude.h"
#include "utils/StringHelper.h"

namespace zorvanta {
namespace {

constexpr const char* kSuccess = "1";
/// Also stands for "no rank".
constexpr const char* kFailure = "0";
/// The list and the player's own entry.
constexpr int kTopListSections = 2;

/// Logs a failed transfer.
bool arrived(const HttpResponse& response) {
    if (!response.succeeded) logWarning("Receive Error! %s\n", response.error.c_str());
    return response.succeeded;
}

ServerReply read(const HttpResponse& response, const char* logName) {
    logDebug("%s: %s", logName, response.body.c_str());
    return ServerReply(response.body);
}

bool reportsSuccess(const ServerReply& reply) {
    // Only text in the very first member counts: {"result":"1"} is a success, while a numeric 1,
    // or a "result" that follows another member, is not.
    return reply.root().leadingText("result") == kSuccess;
}

// Fields that the entry lacks keep their defaults, so a missing rank or score is 0. If a name is
// repeated, the last usable value wins.
RankData readRow(const ReplyValue& entry, RankKind kind) {
    RankData row;
    for (const auto& [name, value] : entry.members()) {
        const std::optional<std::string> text = value.text();
        // The server writes the rank as a number in the list, and as text in the player's own entry.
        if (name == "ordernum" && kind == RankKind::Listed) row.rank = value.integer();
        // This has to follow the numeric rank above, which has no text and would be skipped. A
        // score sent as a number is skipped here and stays 0.
        if (!text) continue;
        if (name == "ordernum" && kind == RankKind::Own) row.rank = StringHelper::toInt(*text);
        if (name == "username") row.username = *text;
        if (name == "num") row.score = StringHelper::toInt(*text);
    }
    return row;
}

// Takes the two members in either order. A half that is missing or is not text comes back empty.
std::pair<std::string, std::string> readControlKey(const ReplyValue& entry) {
    std::string key;
    std::string value;
    for (const auto& [name, member] : entry.members()) {
        const std::optional<std::string> text = member.text();
        if (text && name == "key") {
            key = *text;
            logDebug("bKey = %s", key.c_str());
        } else if (text && name == "value") {
            value = *text;
            logDebug("bValue = %s", value.c_str());
        }
    }
    return {key, value};
}

}  // namespace

// The outcome is only logged; no callback waits for it.
void AndroidInterface::setUsernameResponse(const Response& response) {
    if (!arrived(response)) return;
    const bool succeeded = reportsSuccess(read(response, "setUsernameResponse"));
    logDebug("setUsernameResponse: %s", succeeded ? "success" : "failure");
}

void AndroidInterface::uploadDataResponse(const Response& response) {
    // A failed transfer is answered like a refusal, so the caller hears back in both cases.
    if (!arrived(response)) return callSlot(uploadCallback_, kFailure);
    const bool succeeded = reportsSuccess(read(response, "uploadDataResponse"));
    callSlot(uploadCallback_, succeeded ? kSuccess : kFailure);
    logDebug("uploadDataResponse: %s", succeeded ? "success" : "failure");
}

void AndroidInterface::bulletinDataResponse(const Response& response) {
    // Once the request is cancelled, the reply is dropped unread and the stored notice stays as it
    // was.
    if (!arrived(response) || !bulletinCallback_) return;
    // The temporary reply lasts until the end of this statement, which is enough because
    // leadingText returns a copy of the text.
    const auto text = read(response, "bulletinDataResponse").root().leadingText("content");
    if (!text) return;
    bulletinText_ = *text;
    logDebug("bulletinDataResponse: %s", text->c_str());
    callSlot(bulletinCallback_, *text);
}

void AndroidInterface::getDateResponse(const Response& response) {
    if (!dateCallback_ || !arrived(response)) return;
    const auto date = read(response, "getDateResponse").root().findText("currtime");
    if (date) callSlot(dateCallback_, *date);
}

// Passes rows on in document order, so the player's own entry may come before the list. Each call
// looks at the slot afresh: if a callback cancels halfway, the remaining calls find it empty and
// do nothing.
void AndroidInterface::getTopListResponse(const Response& response) {
    if (!arrived(response) || !topListCallback_) return;
    // Kept in a variable because the names and values below point into its document.
    const ServerReply reply = read(response, "getEndlessTopListResponse");
    int sections = 0;
    // A list longer than the page that was asked for would only hold up the screen that shows it.
    int rowsLeft = kTopListSize;
    for (const auto& [name, value] : reply.root().members()) {
        if (name == "list") {
            for (const ReplyValue& entry : value.elements()) {
                if (rowsLeft == 0) break;
                // Counted before the rank is checked, so a rejected row uses up one of the hundred
                // places too.
                --rowsLeft;
                const RankData row = readRow(entry, RankKind::Listed);
                // No place on a board comes before the first.
                if (row.rank >= 1) callSlot(topListCallback_, row, RankKind::Listed);
            }
            ++sections;
        } else if (name == "mytop") {
            // Unlike listed rows, this one is passed on even with rank 0, so a player without a
            // place still gets an entry.
            callSlot(topListCallback_, readRow(value, RankKind::Own), RankKind::Own);
            ++sections;
        }
        // Checked after each member, so the end mark goes out as soon as the second section is
        // done, and the rest of the reply is ignored. With only one section, no end mark is sent.
        if (sections == kTopListSections) return callSlot(topListCallback_, RankData(), RankKind::End);
    }
}

void AndroidInterface::getMyRankResponse(const Response& response) {
    if (!arrived(response)) return callSlot(myRankCallback_, kFailure);
    const ServerReply reply = read(response, "getMyRankResponse");
    const std::optional<ReplyValue> own = reply.root().find("mytop");
    // The rank is handed on as the server's text, without parsing. A missing entry, or a rank that
    // is not text, becomes "0".
    callSlot(myRankCallback_, own ? own->findText("ordernum").value_or(kFailure) : kFailure);
}

void AndroidInterface::getControlKeysResponse(const Response& response) {
    if (!arrived(response)) return;
    const ServerReply reply = read(response, "getControlKeysResponse");
    for (const auto& [name, list] : reply.root().members()) {
        if (name != "list") continue;
        for (const ReplyValue& entry : list.elements()) {
            // Elements that are not objects have no members either, so they cannot add an entry
            // under an empty key.
            if (entry.members().empty()) continue;
            const auto [key, value] = readControlKey(entry);
            // A repeated key takes the later value. Keys from an earlier reply that this one lacks
            // are kept.
            controlKeys_[key] = value;
        }
    }
    // Runs after the whole list is stored, because the profile reads the values from this map. A
    // reply without a list still gets here.
    UserData::getInstance()->initControlKeys();
}

}  // namespace zorvanta

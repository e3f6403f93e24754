/*
 * Parses a server reply and lets callers query it without checking types first. ServerReply owns
 * the document, while each ReplyValue only points into it, so values and member names must not
 * outlive the reply. Text is returned as a copy and may be kept. The lookups by name all go
 * through members(), which is empty for anything but an object.
 */
#include "platform/ServerReply.h"

#include <algorithm>
#include <climits>

namespace zorvanta {
namespace {

std::string_view viewOf(const rapidjson::Value& string) {
    return {string.GetString(), string.GetStringLength()};
}

}  // namespace

ServerReply::ServerReply(std::string_view body) {
    // The iterative parser needs no stack for nesting, however deep.
    document_.Parse<rapidjson::kParseIterativeFlag>(body.data(), body.size());
}

std::vector<ReplyValue::Member> ReplyValue::members() const {
    std::vector<Member> members;
    if (!value_->IsObject()) return members;
    for (const auto& member : value_->GetObject()) members.emplace_back(viewOf(member.name), member.value);
    return members;
}

std::vector<ReplyValue> ReplyValue::elements() const {
    if (!value_->IsArray()) return {};
    return std::vector<ReplyValue>(value_->Begin(), value_->End());
}

std::optional<std::string> ReplyValue::text() const {
    if (!value_->IsString()) return std::nullopt;
    return std::string(viewOf(*value_));
}

int ReplyValue::integer() const {
    if (!value_->IsNumber()) return 0;
    // Clamped first, because casting a double outside the range of int is undefined. So 3e9 gives
    // 2147483647, and 2.9 is cut to 2.
    return static_cast<int>(std::clamp<double>(value_->GetDouble(), INT_MIN, INT_MAX));
}

std::optional<ReplyValue> ReplyValue::find(std::string_view name) const {
    for (const auto& [key, value] : members()) {
        if (key == name) return value;
    }
    return std::nullopt;
}

std::optional<std::string> ReplyValue::findText(std::string_view name) const {
    for (const auto& [key, value] : members()) {
        // Passes over members of that name without text: for {"a":1,"a":"x"} this gives "x", where
        // find gives the 1.
        if (key == name && value.value_->IsString()) return value.text();
    }
    return std::nullopt;
}

std::optional<std::string> ReplyValue::leadingText(std::string_view name) const {
    const std::vector<Member> all = members();
    if (all.empty() || all.front().first != name) return std::nullopt;
    return all.front().second.text();
}

}  // namespace zorvanta

#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvanta {

/// A value in a reply of the game server. Nothing is taken on trust: asking it for what it is not gives an
/// empty answer.
class ReplyValue {
public:
    using Member = std::pair<std::string_view, ReplyValue>;

    explicit ReplyValue(const rapidjson::Value& value) : value_(&value) {}

    /// In document order, repeated names included.
    std::vector<Member> members() const;
    std::vector<ReplyValue> elements() const;

    std::optional<std::string> text() const;
    /// Of a JSON number; anything else is 0.
    int integer() const;

    /// The first member of that name.
    std::optional<ReplyValue> find(std::string_view name) const;
    /// The text of the first member of that name that holds one.
    std::optional<std::string> findText(std::string_view name) const;
    /// The text of the very first member, if it has that name.
    std::optional<std::string> leadingText(std::string_view name) const;

private:
    const rapidjson::Value* value_;
};

/// The parsed body of a reply. One that is not JSON has no members.
class ServerReply {
public:
    explicit ServerReply(std::string_view body);

    ReplyValue root() const { return ReplyValue(document_); }

private:
    rapidjson::Document document_;
};

}  // namespace zorvanta

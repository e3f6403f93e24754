#pragma once

#include <map>
#include <string>
#include <vector>

namespace builder {

/// The attributes of a record of the game's tables, as XML.
class Record {
public:
    Record& set(std::string_view name, std::string_view value);
    /// The tables hold whole numbers only.
    Record& set(std::string_view name, double value) { return set(name, whole(value)); }

    const std::string& attributes() const { return attributes_; }

    static std::string whole(double value);
    /// A list as the tables write it; the empty one is "0".
    static std::string join(const std::vector<std::string>& parts, char separator = ':');
    static std::string join(const std::vector<double>& numbers, char separator = ':');

private:
    std::string attributes_;
};

/// Numbers the records of a table as they come. Equal ones share an id.
class Records {
public:
    explicit Records(std::string element) : element_(std::move(element)) {}

    int idOf(const Record& record);
    const std::string& xml() const { return xml_; }

private:
    /// Lower ids are left to records written by hand.
    static constexpr int kFirstId = 1000;

    std::string element_;
    std::map<std::string, int> ids_;
    std::string xml_;
};

}  // namespace builder

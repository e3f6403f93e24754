#pragma once

#include <string>

namespace tinyxml2 {
class XMLAttribute;
}

namespace zorvanta {

/// Reads the table "Data/<name>.xml", in which every child of the root is a record made of attributes.
class DataLoader {
public:
    /// A file that is missing or malformed logs an error and gives no records.
    void loadData();

protected:
    explicit DataLoader(std::string name) : name_(std::move(name)) {}
    ~DataLoader() = default;

    /// Called for each record in turn; `first` is null for one without attributes.
    virtual void parseAttributes(const tinyxml2::XMLAttribute* first) = 0;

private:
    std::string name_;
};

}  // namespace zorvanta

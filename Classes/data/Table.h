#pragma once

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "utils/PairInt.h"

namespace zorvanta {

/// An ordered map of records that knows which table file it comes from.
template <class Key, class Record>
class Table : public std::map<Key, Record> {
public:
    explicit Table(const char* name) : name_(name) {}

    const char* name() const { return name_; }

    /// Null when there is no such record.
    const Record* lookUp(const Key& key) const {
        const auto found = this->find(key);
        return found == this->end() ? nullptr : &found->second;
    }

    /// For records that the game cannot do without: a missing one ends the program, naming table and key.
    const Record& at(const Key& key) const {
        const Record* record = lookUp(key);
        if (!record) engine::logFatal("Table %s has no record %s", name_, describe(key).c_str());
        return *record;
    }

private:
    static std::string describe(int key) { return std::to_string(key); }
    static std::string describe(PairInt key) { return engine::format("(%d, %d)", key.first, key.second); }

    const char* name_;
};

}  // namespace zorvanta

#pragma once

#include <tinyxml2.h>

#include <algorithm>
#include <map>

#include "data/loaders/DataLoader.h"
#include "data/loaders/Schema.h"

namespace zorvanta {

/// Fills a table by its schema. Unknown attributes are ignored, and missing ones leave the record's default.
template <const auto& kSchema>
class RecordLoader final : public DataLoader {
    using Record = typename std::remove_cvref_t<decltype(kSchema)>::Record;
    using Key = typename std::remove_cvref_t<decltype(kSchema)>::Key;

public:
    /// A later record replaces an earlier one with the same key.
    RecordLoader(std::map<Key, Record>& table, std::string name)
        : DataLoader(std::move(name)),
          store_([&table](Key key, Record record) { table[key] = std::move(record); }) {}

    /// Records with the same key are listed in the order of the file.
    RecordLoader(std::map<Key, std::vector<Record>>& groups, std::string name)
        : DataLoader(std::move(name)),
          store_([&groups](Key key, Record record) { groups[key].push_back(std::move(record)); }) {}

private:
    void parseAttributes(const tinyxml2::XMLAttribute* first) override {
        Record record;
        for (const auto* written = first; written; written = written->Next()) {
            const auto known = std::ranges::find(kSchema.attributes, std::string_view(written->Name()),
                                                 &Attribute<Record>::name);
            if (known != kSchema.attributes.end()) known->read(record, written->Value());
        }
        const Key key = kSchema.keyOf(record);
        store_(key, std::move(record));
    }

    std::function<void(Key, Record)> store_;
};

}  // namespace zorvanta

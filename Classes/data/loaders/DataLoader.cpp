/*
 * Loads one table file: reads its text, removes repeated attributes, parses the XML and passes
 * each child of the root to the derived loader.
 */
#include "data/loaders/DataLoader.h"

#include <tinyxml2.h>

#include "data/loaders/RepeatedAttributes.h"
#include "engine/io/Files.h"
#include "utils/Prelude.h"

namespace zorvanta {

void DataLoader::loadData() {
    const std::string path = "Data/" + name_ + ".xml";
    const std::optional<std::string> text = readFile(path);
    if (!text) return;

    const std::string records = keepLastOfRepeatedAttributes(*text);
    tinyxml2::XMLDocument document;
    document.Parse(records.data(), records.size());
    const tinyxml2::XMLElement* root = document.RootElement();
    // Both are checked before the first record is passed on, so a malformed file cannot fill part
    // of a table. A document that holds just a comment parses without error but has no root.
    if (document.Error() || !root) {
        logError("Malformed table %s: %s", path.c_str(), document.Error() ? document.ErrorStr() : "no root");
        return;
    }
    for (const auto* record = root->FirstChildElement(); record; record = record->NextSiblingElement()) {
        parseAttributes(record->FirstAttribute());
    }
}

}  // namespace zorvanta

#pragma once

#include <rapidjson/document.h>

#include <memory>
#include <string>

namespace engine {

/// Reads a layout file and spells out its styles, parameters and repetitions. In the result every widget is
/// an object with all its fields, its kind in "is", and its "children". A bad file logs one error and gives
/// null.
std::shared_ptr<const rapidjson::Document> expandLayout(const std::string& path);

}  // namespace engine

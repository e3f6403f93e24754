#pragma once

#include <string>
#include <string_view>

namespace zorvanta {

/// The document with every attribute that a start tag repeats removed but for its last occurrence, so that
/// the later value counts where the XML reader would refuse the whole table. Comments, CDATA, declarations
/// and end tags are left as they are, and so is everything from the first tag that cannot be read on.
std::string keepLastOfRepeatedAttributes(std::string_view xml);

}  // namespace zorvanta

#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SourceError.h"

namespace builder {

/// The named runs of notes that scores are put together from: `$name = notes` defines one and `+=`
/// lengthens it; `$name`,
/// `$name*4` and `$name(A c e)(F A c)` play it, with `$1` to `$9` in it standing for the arguments.
class Phrases {
public:
    /// Learns the line's phrase if it defines one, and says whether it did.
    bool define(const std::string& line);

    std::string expand(std::string_view text, const Place& place, int depth = 0) const;

private:
    std::map<std::string, std::string> bodies_;
};

}  // namespace builder

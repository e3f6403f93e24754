#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace builder {

/// A line of a source file.
struct Place {
    std::filesystem::path file;
    int line = 1;

    std::string text() const { return file.string() + ":" + std::to_string(line); }
};

/// A fault in a source, worded as compilers do so that editors can jump to it.
class SourceError : public std::runtime_error {
public:
    SourceError(const Place& place, const std::string& reason)
        : std::runtime_error(place.text() + ": " + reason) {}
};

}  // namespace builder

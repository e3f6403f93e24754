#pragma once

#include <string>
#include <vector>

#include "core/Files.h"

namespace builder {

/// A scratch folder in which to run other programs. It goes, with all in it, when the object does.
class Workshop {
public:
    Workshop();
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    void put(const std::string& name, std::string_view content) const { writeFile(folder_ / name, content); }
    Bytes take(const std::string& name) const { return readFile(folder_ / name); }

    /// Runs a program in the folder, with no shell between, and returns what it printed. Throws if it fails.
    std::string run(const std::vector<std::string>& command) const;

private:
    fs::path folder_;
};

}  // namespace builder

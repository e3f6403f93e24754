#pragma once

#include <filesystem>
#include <string_view>

namespace tests {

/// The folder of the built programs; the built resources are its "Resources".
std::filesystem::path buildDirectory();

/// An empty folder that goes, with all it holds, when this object does.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Writes a file, making the folders that lead to it, and returns its full path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path path_;
};

}  // namespace tests

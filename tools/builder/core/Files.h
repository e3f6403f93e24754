#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace builder {

namespace fs = std::filesystem;

/// The content of a file, text or not.
using Bytes = std::string;

Bytes readFile(const fs::path& file);

/// Makes the folders on the way. Readers see the old content or the new, never a part of it.
void writeFile(const fs::path& file, std::string_view content);

/// Leaves a file that already has this content alone, and says whether it wrote.
bool writeIfChanged(const fs::path& file, std::string_view content);

/// The files with this extension at any depth of `folder`, sorted; none if there is no such folder.
std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension);

/// The path of `file` within `folder`, without its extension: "enemies/raider".
std::string nameWithin(const fs::path& folder, const fs::path& file);

}  // namespace builder

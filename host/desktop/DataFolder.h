#pragma once

#include <filesystem>
#include <stdexcept>

namespace host {

/// Another copy of the game holds the folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The folder where progress is kept, held for this copy of the game alone while the object lives, so that
/// two copies cannot overwrite each other's saves. The game's files in it are the user's alone, and so is
/// everything that the program makes from then on; so is the folder when it is the default one or the game
/// made it. Whatever else the player keeps there keeps its mode. An empty path is no folder and holds
/// nothing.
class DataFolder {
public:
    /// Makes the folder if need be. Throws FolderInUse, before anything has been written, when another copy
    /// holds it. Where it cannot be made or held it warns, and whoever fails to write there later says so
    /// too.
    DataFolder(const std::filesystem::path& folder, bool isTheDefault);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace host

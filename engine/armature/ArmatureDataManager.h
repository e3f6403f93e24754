#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/armature/ArmatureData.h"
#include "engine/core/Immortal.h"

namespace engine {

/// The armature files that have been read. "flights/boss1.ExportJson" is known as "boss1".
class ArmatureDataManager {
public:
    static ArmatureDataManager& instance() { return immortal<ArmatureDataManager>(); }

    /// Reads a file with its pictures, unless it is known. A missing or malformed one logs an error, and is
    /// not read again.
    void load(const std::string& path);
    /// The same on the loader thread. `done` runs exactly once, in a later frame, whatever became of the
    /// file.
    void loadInBackground(const std::string& path, std::function<void()> done);

    /// Null when no such file has been read.
    Ref<const ArmatureData> find(const std::string& name) const;

    /// Forgets the armatures that no node shows, so that their pictures can be dropped too.
    void removeUnused();
    /// Forgets one file, and the sheet that is its own if it has one. Armatures that use them keep them
    /// alive.
    void remove(const std::string& path);

private:
    /// Whether the file has been read, well or not.
    bool isSettled(const std::string& path) const;
    /// Keeps what was read from a file, or remembers that it could not be read.
    void keep(const std::string& path, std::optional<Skeleton> skeleton);

    std::map<std::string, Ref<const ArmatureData>> armatures_;
    std::set<std::string> failedPaths_;
};

}  // namespace engine

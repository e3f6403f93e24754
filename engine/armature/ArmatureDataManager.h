#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/armature/ArmatureData.h"
#include "engine/core/Immortal.h"

namespace engine {

/// The armature files that have been read. "flights/boss1.ExportJson" is known as "boss1".
class ArmatureDataManager {
public:
    static ArmatureDataManager& instance() { return immortal<ArmatureDataManager>(); }

    /// Reads a file with its pictures, unless it is known. A missing or malformed one logs an error.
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
    void add(const std::string& name, Skeleton skeleton);

    std::map<std::string, Ref<const ArmatureData>> armatures_;
};

}  // namespace engine

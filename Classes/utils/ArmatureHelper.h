#pragma once

#include <map>
#include <string>
#include <vector>

#include "utils/Prelude.h"

namespace engine {
class Armature;
}

namespace zorvanta {

/// Makes armatures, and reads gun slots and outlines off their bones.
class ArmatureHelper {
public:
    /// The file that holds the armature of that name.
    static std::string filePath(const std::string& folder, const std::string& name);

    /// Reads the file, unless it has been read.
    static void load(const std::string& folder, const std::string& name);

    /// Loads the file first if need be. `folder` is one of `folder::k…`.
    static Ref<Armature> createArmature(const std::string& folder, const std::string& name);

    /// Sets `positions[N]` to the offset of the bone "…posN" from the armature's origin, in world units.
    static void getLauncherPositions(const Armature* armature, std::map<int, Vec2>& positions);

    /// The collider outlines of all bones, in the armature's own space.
    static std::vector<std::vector<Vec2>> getCollisionVectors(const Armature* armature);
};

}  // namespace zorvanta

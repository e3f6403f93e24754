#pragma once

#include <optional>
#include <string>

#include "engine/armature/ArmatureData.h"

namespace engine {

class Json;

/// Reads an armature file, on any thread. A missing or malformed one logs one error and gives nothing.
std::optional<Skeleton> readSkeleton(const std::string& path);

/// Reads one movement of the given bones; `clips` are the file's shared tracks. Throws JsonError.
Movement readMovement(const Json& source, const Json& clips, const std::vector<Bone>& bones);

}  // namespace engine

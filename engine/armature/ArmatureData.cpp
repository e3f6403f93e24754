/*
 * Completes a skeleton that has been read by looking up its pictures and measuring its rest pose.
 */
#include "engine/armature/ArmatureData.h"

#include <optional>

#include "engine/render/SpriteFrameCache.h"

namespace engine {

ArmatureData::ArmatureData(std::string name, Skeleton skeleton)
    : Skeleton(std::move(skeleton)), name(std::move(name)) {
    // A missing picture still takes its place in the list, since the bones refer to pictures by
    // index.
    for (const std::string& picture : pictureNames)
        pictures.push_back(SpriteFrameCache::instance().resolve(picture));

    std::optional<Rect> bounds;
    for (const Bone& bone : bones) {
        // Additive bones and those without a first picture do not count towards the size.
        if (bone.frames.empty() || bone.blend == Blend::Add || !pictures[bone.frames[0]]) continue;
        const Rect covered = bone.restSpace.bounds(pictures[bone.frames[0]]->boundsAboutPivot());
        bounds = bounds ? united(*bounds, covered) : covered;
    }
    if (bounds) restSize = bounds->size();
}

ArmatureData::~ArmatureData() = default;

}  // namespace engine

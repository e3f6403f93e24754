/*
 * Builds armature paths, loads them through ArmatureDataManager and reads positions off the bones.
 */
#include "utils/ArmatureHelper.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "utils/StringHelper.h"

namespace zorvanta {

// For example, "flights" and "zhuzhanji3" give "flights/zhuzhanji3.ExportJson".
std::string ArmatureHelper::filePath(const std::string& folder, const std::string& name) {
    return folder + "/" + name + ".ExportJson";
}

void ArmatureHelper::load(const std::string& folder, const std::string& name) {
    ArmatureDataManager::instance().load(filePath(folder, name));
}

Ref<Armature> ArmatureHelper::createArmature(const std::string& folder, const std::string& name) {
    const std::string path = filePath(folder, name);
    ArmatureDataManager::instance().load(path);
    logDebug("create Armature %s", path.c_str());
    // Only the bare name is passed here, so the load above has to come first.
    return Armature::create(name);
}

void ArmatureHelper::getLauncherPositions(const Armature* armature, std::map<int, Vec2>& positions) {
    constexpr std::string_view kGunMark = "pos";
    const Transform toWorld = armature->worldTransform();
    for (const Bone& bone : armature->bones()) {
        const size_t mark = bone.name.find(kGunMark);
        if (mark == std::string::npos) continue;
        // In a bone named "gun_pos12" the mark is at 4, and the text from 7 on gives slot 12. A
        // name that ends in the mark gives slot 0, and of two bones with one number the later
        // wins.
        const int slot = StringHelper::toInt(bone.name.substr(mark + kGunMark.size()));
        positions[slot] = toWorld.applyToVector(bone.restOrigin());
    }
}

std::vector<std::vector<Vec2>> ArmatureHelper::getCollisionVectors(const Armature* armature) {
    return armature->colliders();
}

}  // namespace zorvanta

#include "engine/armature/ArmatureDataManager.h"

#include <filesystem>
#include <memory>

#include "engine/armature/SkeletonReader.h"
#include "engine/core/Tasks.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr char kOwnSheetEnding[] = "0.png";

std::string nameOf(const std::string& path) {
    return std::filesystem::path(path).stem();
}

}  // namespace

void ArmatureDataManager::load(const std::string& path) {
    const std::string name = nameOf(path);
    if (armatures_.contains(name)) return;
    if (std::optional<Skeleton> skeleton = readSkeleton(path)) add(name, std::move(*skeleton));
}

void ArmatureDataManager::loadInBackground(const std::string& path, std::function<void()> done) {
    const std::string name = nameOf(path);
    if (armatures_.contains(name)) return runInBackground([] {}, std::move(done));

    const auto skeleton = std::make_shared<std::optional<Skeleton>>();
    const auto finish = [this, name, skeleton, done = std::move(done)] {
        if (*skeleton) add(name, **skeleton);
        if (done) done();
    };
    runInBackground([skeleton, path] { *skeleton = readSkeleton(path); },
                    [skeleton, finish] {
                        *skeleton ? SpriteFrameCache::instance().preloadAll((*skeleton)->pictureNames, finish)
                                  : finish();
                    });
}

Ref<const ArmatureData> ArmatureDataManager::find(const std::string& name) const {
    const auto found = armatures_.find(name);
    return found == armatures_.end() ? nullptr : found->second;
}

void ArmatureDataManager::removeUnused() {
    std::erase_if(armatures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void ArmatureDataManager::remove(const std::string& path) {
    armatures_.erase(nameOf(path));
    TextureCache& textures = TextureCache::instance();
    textures.drop(textures.find(std::filesystem::path(path).replace_extension().string() + kOwnSheetEnding));
}

void ArmatureDataManager::add(const std::string& name, Skeleton skeleton) {
    if (!armatures_.contains(name)) armatures_.emplace(name, make<ArmatureData>(name, std::move(skeleton)));
}

}  // namespace engine

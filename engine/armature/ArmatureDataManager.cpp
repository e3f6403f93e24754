/*
 * Keeps the armatures that have been read under their files' stems, and the paths that failed.
 * Both ways of loading ask isSettled first and end in keep. The background one reads the file in a
 * task, has its pictures preloaded and only then builds the shared data, because building it looks
 * those pictures up.
 */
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
    if (!isSettled(path)) keep(path, readSkeleton(path));
}

void ArmatureDataManager::loadInBackground(const std::string& path, std::function<void()> done) {
    // A known file goes through an empty task as well, so that `done` is not called from within
    // this call.
    if (isSettled(path)) return runInBackground([] {}, std::move(done));

    // Shared by the steps: the task fills it, the preloading reads its picture names, and finish
    // moves the skeleton out last.
    const auto skeleton = std::make_shared<std::optional<Skeleton>>();
    const auto finish = [this, path, skeleton, done = std::move(done)] {
        keep(path, std::move(*skeleton));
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
    // A count of one is the map's own reference, so nothing else holds the data.
    std::erase_if(armatures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void ArmatureDataManager::remove(const std::string& path) {
    armatures_.erase(nameOf(path));
    TextureCache& textures = TextureCache::instance();
    // "flights/boss1.ExportJson" leads to the sheet "flights/boss10.png". A path that failed stays
    // remembered.
    textures.drop(textures.find(std::filesystem::path(path).replace_extension().string() + kOwnSheetEnding));
}

bool ArmatureDataManager::isSettled(const std::string& path) const {
    return armatures_.contains(nameOf(path)) || failedPaths_.contains(path);
}

void ArmatureDataManager::keep(const std::string& path, std::optional<Skeleton> skeleton) {
    const std::string name = nameOf(path);
    if (!skeleton) {
        failedPaths_.insert(path);
    } else if (!armatures_.contains(name)) {
        // A file asked for again while it is still loading is read twice; the first result stays,
        // so that its armatures go on sharing one set of data.
        armatures_.emplace(name, make<ArmatureData>(name, std::move(*skeleton)));
    }
}

}  // namespace engine

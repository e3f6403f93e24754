/*
 * Maps file names to textures and remembers the files that failed. Plain and background loads both
 * store their result through keep, so whichever finishes first decides which texture is shared.
 * Background requests for one file wait in a list for a single decoding.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Tasks.h"

namespace engine {

Texture* TextureCache::load(const std::string& file) {
    if (Texture* cached = find(file)) return cached;
    return failed_.contains(file) ? nullptr : keep(file, Image::load(file));
}

void TextureCache::loadInBackground(const std::string& file, Completion done) {
    // The reference keeps the texture alive until the callback, even if the cache drops it before
    // then.
    if (const Ref<Texture> cached = find(file); cached || failed_.contains(file)) {
        runInBackground([] {},
                        [cached, done = std::move(done)] {
                            if (done) done(cached);
                        });
        return;
    }

    auto& completions = waiting_[file];
    completions.push_back(std::move(done));
    if (completions.size() > 1) return;

    const auto image = std::make_shared<std::optional<Image>>();
    runInBackground([file, image] { *image = Image::load(file); },
                    [this, file, image] {
                        // Held here so that a completion which drops the texture does not take it
                        // from the next one.
                        const Ref<Texture> texture = keep(file, std::move(*image));
                        // Removed before the completions run, as they may ask for the same file
                        // again.
                        const auto request = waiting_.extract(file);
                        for (const Completion& completion : request.mapped()) {
                            if (completion) completion(texture);
                        }
                    });
}

Texture* TextureCache::find(const std::string& file) const {
    const auto found = textures_.find(file);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::dropUnused() {
    // A count of one means that the cache is the only holder.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::drop(const Texture* texture) {
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

Texture* TextureCache::keep(const std::string& file, std::optional<Image> image) {
    // A plain load may have overtaken the one in the background.
    if (Texture* cached = find(file)) return cached;
    if (!image) {
        failed_.insert(file);
        return nullptr;
    }
    return textures_[file] = Texture::create(std::move(*image));
}

}  // namespace engine

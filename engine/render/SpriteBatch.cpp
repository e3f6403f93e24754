/*
 * Takes the picture from the texture cache and makes a batch node around it.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/render/TextureCache.h"

namespace engine {

Ref<SpriteBatch> SpriteBatch::create(const std::string& file) {
    Texture* texture = TextureCache::instance().load(file);
    return texture ? make<SpriteBatch>(*texture) : nullptr;
}

}  // namespace engine

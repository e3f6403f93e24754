#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/render/Texture.h"

namespace engine {

/// The textures of picture files, each loaded once. A missing or malformed file logs an error and gives null,
/// then and for the rest of the run, without being read again.
class TextureCache {
public:
    using Completion = std::function<void(Texture*)>;

    static TextureCache& instance() { return immortal<TextureCache>(); }

    Texture* load(const std::string& file);
    /// Calls back exactly once, at the start of a later frame, also for a cached or a missing file.
    void loadInBackground(const std::string& file, Completion done);
    /// Null when the file is not loaded.
    Texture* find(const std::string& file) const;

    /// Lets go of the textures that nothing else holds.
    void dropUnused();
    /// Lets go of one, which is then freed with its last user.
    void drop(const Texture* texture);

private:
    Texture* keep(const std::string& file, std::optional<Image> image);

    std::map<std::string, Ref<Texture>> textures_;
    std::set<std::string> failed_;
    std::map<std::string, std::vector<Completion>> waiting_;
};

}  // namespace engine

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Knows the frames of the sprite sheets added so far. It holds no texture: one that was dropped is loaded
/// again when a frame of it is asked for. Whatever is missing or malformed logs one error and gives null; a
/// sheet that cannot be read is not read again.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance() { return immortal<SpriteFrameCache>(); }

    /// Reads a ".plist" and loads its picture. Adding a sheet again costs nothing.
    bool addSheet(const std::string& file);
    /// Calls back exactly once, at the start of a later frame, whatever becomes of the file.
    void addSheetInBackground(const std::string& file, std::function<void(bool added)> done);

    /// A frame of any added sheet. Where sheets share a name, the one added first answers.
    Ref<SpriteFrame> frame(std::string_view name);

    /// The picture that a layout or an armature refers to: "file.png", or "sheet.plist#frame".
    Ref<SpriteFrame> resolve(std::string_view reference);
    /// Loads the file behind such a reference, so that `resolve` need not. Calls back as above.
    void preload(std::string_view reference, std::function<void(bool loaded)> done);
    /// The same for any number of references, with one callback after the last.
    void preloadAll(const std::vector<std::string>& references, std::function<void()> done);

private:
    struct Entry {
        Rect area;
        Vec2 pivot;
        Weak<SpriteFrame> frame;
    };
    struct Sheet {
        std::string image;
        std::map<std::string, Entry, std::less<>> entries;
    };

    /// Touches no cache, so the loader thread may call it.
    static std::optional<Sheet> readSheet(const std::string& file);
    /// Keeps a sheet that was read, or remembers that it could not be; null then.
    const Sheet* keep(const std::string& file, std::optional<Sheet> sheet);
    static Ref<SpriteFrame> frameOf(const Sheet& sheet, Entry& entry);

    std::map<std::string, Sheet> sheets_;
    std::map<std::string, Sheet*, std::less<>> sheetOfFrame_;
    std::set<std::string> failedSheets_;
    /// The sheets being read in the background, and the requests that wait for each.
    std::map<std::string, std::vector<std::function<void(bool)>>> waiting_;
};

}  // namespace engine

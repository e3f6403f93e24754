/*
 * Parses sprite sheets into entries and makes frames from them on demand, with the textures taken
 * from TextureCache. The blocking and the background path both end in keep, which files a sheet
 * under its path and its frames under their names, or records the failure. In the background only
 * the parsing leaves the calling thread; the maps are changed in the follow-up callback. Entries
 * refer to their frames weakly, so a frame lives only as long as its users hold it.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/render/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr char kFrameSeparator = '#';

void loadTextureInBackground(const std::string& file, std::function<void(bool)> done) {
    TextureCache::instance().loadInBackground(file, [done = std::move(done)](Texture* texture) {
        if (done) done(texture != nullptr);
    });
}

}  // namespace

bool SpriteFrameCache::addSheet(const std::string& file) {
    if (failedSheets_.contains(file)) return false;
    const auto known = sheets_.find(file);
    // Only the parsing is skipped for a known sheet. The texture is asked for every time, because
    // it may have been dropped since.
    const Sheet* sheet = known == sheets_.end() ? keep(file, readSheet(file)) : &known->second;
    return sheet && TextureCache::instance().load(sheet->image) != nullptr;
}

void SpriteFrameCache::addSheetInBackground(const std::string& file, std::function<void(bool)> done) {
    if (sheets_.contains(file)) return loadTextureInBackground(sheets_.at(file).image, std::move(done));

    // The frames of one sheet are often asked for together, as an armature's are; they share one read. A
    // sheet that failed is not read again.
    auto& requests = waiting_[file];
    // The first request starts the read. Later ones for the same file only join the list and are
    // answered together with it.
    requests.push_back(std::move(done));
    if (requests.size() > 1) return;

    // Carries the result from the background function to the follow-up, which both hold it.
    const auto sheet = std::make_shared<std::optional<Sheet>>();
    // Looked up here, so that the background function touches no member. A failed sheet still
    // takes this route, which keeps its callback from running inside this call.
    const bool failed = failedSheets_.contains(file);
    runInBackground([file, sheet, failed] { *sheet = failed ? std::nullopt : readSheet(file); },
                    [this, file, sheet] {
                        const Sheet* kept = keep(file, std::move(*sheet));
                        // Taken out of the map before any callback runs, so a callback that asks
                        // for the same sheet starts a new list instead of growing the one being
                        // walked.
                        const auto waited = waiting_.extract(file);
                        for (const auto& then : waited.mapped()) {
                            if (kept) {
                                // Every waiter asks for the picture separately; TextureCache
                                // merges these requests into one load.
                                loadTextureInBackground(kept->image, then);
                            } else if (then) {
                                then(false);
                            }
                        }
                    });
}

Ref<SpriteFrame> SpriteFrameCache::frame(std::string_view name) {
    const auto found = sheetOfFrame_.find(name);
    if (found == sheetOfFrame_.end()) {
        logError("No sprite sheet has a frame \"%s\"", std::string(name).c_str());
        return nullptr;
    }
    Sheet& sheet = *found->second;
    // The name is sure to be found, since keep indexes only names that are in the sheet's own
    // entries.
    return frameOf(sheet, sheet.entries.find(name)->second);
}

Ref<SpriteFrame> SpriteFrameCache::resolve(std::string_view reference) {
    const auto separator = reference.find(kFrameSeparator);
    // Without a separator, substr takes the whole string. "a.plist#b" gives the file "a.plist" and
    // the name "b"; "c.png" is all file and becomes a frame of the whole texture.
    const std::string file(reference.substr(0, separator));
    if (separator == std::string_view::npos) return SpriteFrame::create(TextureCache::instance().load(file));
    if (!addSheet(file)) return nullptr;

    const std::string_view name = reference.substr(separator + 1);
    // A true answer from addSheet means the sheet is in the map, so this lookup cannot throw.
    Sheet& sheet = sheets_.at(file);
    const auto found = sheet.entries.find(name);
    if (found == sheet.entries.end()) {
        logError("%s: there is no frame \"%s\"", file.c_str(), std::string(name).c_str());
        return nullptr;
    }
    return frameOf(sheet, found->second);
}

void SpriteFrameCache::preload(std::string_view reference, std::function<void(bool)> done) {
    const auto separator = reference.find(kFrameSeparator);
    const std::string file(reference.substr(0, separator));
    if (separator == std::string_view::npos) {
        loadTextureInBackground(file, std::move(done));
    } else {
        addSheetInBackground(file, std::move(done));
    }
}

void SpriteFrameCache::preloadAll(const std::vector<std::string>& references, std::function<void()> done) {
    // With no references there would be no last callback to count down to, so an empty task
    // delivers `done`.
    if (references.empty()) return runInBackground([] {}, std::move(done));
    // Counts finished loads, whether they succeeded or not. With three references it goes 3, 2, 1,
    // 0, and the third callback calls `done`. A duplicate reference counts separately.
    const auto pending = std::make_shared<std::size_t>(references.size());
    for (const std::string& reference : references) {
        preload(reference, [pending, done](bool) {
            if (--*pending == 0) done();
        });
    }
}

std::optional<SpriteFrameCache::Sheet> SpriteFrameCache::readSheet(const std::string& file) {
    const auto readEntry = [](const Property& frame) {
        std::vector<float> numbers = frame.numbers(6, 6);
        for (float& pixels : numbers) pixels /= kPixelsPerUnit;
        const Rect area{numbers[0], numbers[1], numbers[2], numbers[3]};
        if (area.width <= 0 || area.height <= 0) frame.reject("is empty");
        // The file measures the pivot down from the area's top, a frame up from its bottom. The
        // pixels 0, 0, 64, 32, 32, 8 become an area of 32 by 16 units with the pivot at (16, 16 -
        // 4) = (16, 12).
        return Entry{.area = area, .pivot = {numbers[4], area.height - numbers[5]}};
    };

    Sheet sheet;
    const bool sound = readPropertyList(file, [&](const Property& top) {
        for (const Property& property : top.entries()) {
            if (property.key() == "image") {
                sheet.image = pathBeside(file, property.text());
            } else if (property.key() == "frames") {
                for (const Property& frame : property.entries())
                    sheet.entries[frame.key()] = readEntry(frame);
            } else {
                property.reject("is no part of a sprite sheet");
            }
        }
        // Checked after the loop, because the keys may come in any order.
        if (sheet.image.empty()) top.reject("names no image");
    });
    return sound ? std::optional(std::move(sheet)) : std::nullopt;
}

const SpriteFrameCache::Sheet* SpriteFrameCache::keep(const std::string& file, std::optional<Sheet> sheet) {
    if (!sheet) {
        failedSheets_.insert(file);
        return nullptr;
    }
    // If a plain addSheet read the file in the meantime, emplace leaves that sheet in place. Map
    // elements do not move, so the pointers in sheetOfFrame_ outlast later insertions.
    Sheet& kept = sheets_.emplace(file, std::move(*sheet)).first->second;
    for (const auto& [name, entry] : kept.entries) sheetOfFrame_.try_emplace(name, &kept);
    return &kept;
}

Ref<SpriteFrame> SpriteFrameCache::frameOf(const Sheet& sheet, Entry& entry) {
    // Users of the same entry share one frame while somebody holds it; after that a new one is
    // made.
    if (entry.frame) return entry.frame.get();
    Texture* texture = TextureCache::instance().load(sheet.image);
    if (!texture) return nullptr;
    Ref<SpriteFrame> frame = make<SpriteFrame>(*texture, entry.area, entry.pivot);
    entry.frame = frame.get();
    return frame;
}

}  // namespace engine

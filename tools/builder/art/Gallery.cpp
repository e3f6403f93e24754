/*
 * Turns names like "source:id" into pictures, reading files and building their groups on first
 * request and keeping both. A lookup gathers the source and all that it uses into a scope, then
 * makes a group from each top-level element with a `data-box`. Matches point into the stored
 * groups, and drawings into the stored trees; entries are not removed, so these pointers stay good
 * as more sources are read. Lookups fill the maps without a lock, so they must not overlap.
 */
#include "art/Gallery.h"

#include <algorithm>

#include "art/Drawing.h"
#include "core/Text.h"

namespace builder {
namespace {

constexpr char kMaterials[] = "materials";
constexpr int kMostFrames = 999;

// The group must have a `data-box`, which groupsOf checks beforehand.
Box readBox(const SvgNode& group) {
    const Place place = group.place();
    const auto words = splitWords(*group.attribute("data-box"));
    if (words.size() != 4) throw SourceError(place, "data-box takes left, top, width and height");
    Box box{parseNumber(words[0], place), parseNumber(words[1], place), parseNumber(words[2], place),
            parseNumber(words[3], place)};
    // The limit in drawing units, so that the sides in pixels stay within the largest texture.
    constexpr int kLargest = kLargestTexture / kPixelsPerUnit;
    if (std::min(box.width, box.height) <= 0 || std::max(box.width, box.height) > kLargest) {
        throw SourceError(place, "a picture's sides are above 0 and at most " + std::to_string(kLargest));
    }
    if (const std::string* bleed = group.attribute("data-tile")) box.bleed = parseNumber(*bleed, place);
    if (box.bleed < 0 || box.bleed > box.height / 2) {
        throw SourceError(place, "data-tile is from 0 to half the picture's height");
    }
    return box;
}

// A group without `data-frames` has one frame. Fractions are cut off: 2.5 gives 2.
int readFrameCount(const SvgNode& group) {
    const std::string* text = group.attribute("data-frames");
    const double count = text ? parseNumber(*text, group.place()) : 1;
    if (count < 1 || count > kMostFrames) {
        throw SourceError(group.place(), "data-frames is from 1 to " + std::to_string(kMostFrames));
    }
    return static_cast<int>(count);
}

}  // namespace

Gallery::Match Gallery::find(const std::string& name, const Place& askedAt) {
    const std::size_t colon = name.find(':');
    if (colon == name.npos) throw SourceError(askedAt, inQuotes(name) + " is not of the form source:id");
    const std::string id = name.substr(colon + 1);

    Match match;
    for (const Group& group : groupsOf(name.substr(0, colon), askedAt)) {
        // A group's own id beats a frame's. If "fire" has a frame "fire-1" and a later group is
        // itself called "fire-1", the frame already found is dropped here and the group taken
        // alone.
        if (group.id == id) match = {{}, group.isSequence};
        for (const Picture& picture : group.pictures) {
            if (id == "*" || group.id == id || picture.id == id) match.pictures.push_back(&picture);
        }
        if (group.id == id) break;
    }
    // "*" may match nothing, as in a source that holds only materials.
    if (match.pictures.empty() && id != "*")
        throw SourceError(askedAt, "there is no picture " + inQuotes(name));
    return match;
}

const ArtSource& Gallery::source(const std::string& name, const Place& askedAt) {
    // This adds an empty entry even when the file turns out to be missing. The next call finds it
    // null and looks again.
    auto& source = sources_[name];
    if (!source) {
        const fs::path file = folder_ / (name + ".svg");
        if (!fs::exists(file)) throw SourceError(askedAt, "there is no art source " + inQuotes(name));
        source = std::make_unique<ArtSource>(file);
    }
    return *source;
}

// Goes depth first, so a source comes before those it uses, and these keep the order of
// `data-uses`. The test for sources already present also ends circular uses.
void Gallery::widenScope(const std::string& name, const Place& askedAt,
                         std::vector<const ArtSource*>& scope) {
    const ArtSource& added = source(name, askedAt);
    if (std::ranges::count(scope, &added) > 0) return;
    scope.push_back(&added);
    if (const std::string* uses = added.root().attribute("data-uses")) {
        // A wrong name in `data-uses` is blamed on the source that lists it, not on whoever asked
        // for the picture.
        for (const std::string& used : splitWords(*uses)) widenScope(used, added.root().place(), scope);
    }
}

const std::vector<Gallery::Group>& Gallery::groupsOf(const std::string& name, const Place& askedAt) {
    if (const auto known = groups_.find(name); known != groups_.end()) return known->second;

    std::vector<const ArtSource*> scope;
    widenScope(name, askedAt, scope);
    // The common materials are optional and join last, so a source's own ids, and those of the
    // sources it uses, are found first.
    if (fs::exists(folder_ / (std::string(kMaterials) + ".svg"))) widenScope(kMaterials, askedAt, scope);

    std::vector<Group> groups;
    for (const SvgNode& node : scope.front()->root().children) {
        if (!node.attribute("data-box")) continue;
        Group group = readGroup(name, node, scope);
        if (std::ranges::count(groups, group.id, &Group::id) > 0) {
            throw SourceError(node.place(), "a second picture has the id " + inQuotes(group.id));
        }
        groups.push_back(std::move(group));
    }
    // Stored only when complete, so an error in one group leaves no partial list behind to be
    // taken for the whole.
    return groups_[name] = std::move(groups);
}

Gallery::Group Gallery::readGroup(const std::string& name, const SvgNode& node,
                                  const std::vector<const ArtSource*>& scope) {
    const std::string* id = node.attribute("id");
    if (!id) throw SourceError(node.place(), "a picture needs an id");
    const Box box = readBox(node);
    const int count = readFrameCount(node);
    // The frames share one drawing, so the definitions are gathered once. Each picture's function
    // holds a shared pointer that keeps it alive.
    const auto drawing = std::make_shared<const Drawing>(node, scope);
    const std::string digest = drawing->digest();

    Group group{*id, {}, node.attribute("data-frames") != nullptr};
    for (int frame = 0; frame < count; ++frame) {
        // Names count from 1 while markup counts from 0: "fire" with three frames gives "fire-1"
        // to "fire-3". Even `data-frames="1"` adds the suffix. It is joined to the digest too,
        // which is otherwise equal for all frames.
        const std::string suffix = group.isSequence ? '-' + std::to_string(frame + 1) : "";
        group.pictures.push_back({name, *id + suffix, node.place(), box, digest + suffix,
                                  [=] { return drawing->markup(frame, count); }});
    }
    return group;
}

}  // namespace builder

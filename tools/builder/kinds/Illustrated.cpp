/*
 * Turns armature and layout sources into output files, with picture references replaced by
 * addresses. Linker walks the JSON and asks a callback for each picture's address, and the
 * callbacks can do more than answer: they gather frames for a sheet or add single images to the
 * plan. An armature is walked twice, first to learn whether its pictures all have a sheet address
 * and then to write it. A layout needs one walk, as each picture is settled by itself.
 */
#include "kinds/Illustrated.h"

#include <algorithm>

#include "core/Documents.h"

namespace builder {
namespace {

using rapidjson::Value;

/// Puts addresses in the place of a source's "@source:id" strings.
class Linker {
public:
    using AddressOf = std::function<std::string(const Picture&)>;

    Linker(JsonSource& source, Gallery& gallery, AddressOf addressOf)
        : source_(source),
          allocator_(source.root().GetAllocator()),
          gallery_(gallery),
          addressOf_(std::move(addressOf)) {}

    /// `art` is the source that "@:id" refers to; an object's "art" member sets it for all that it holds.
    void link(Value& value, std::string art) {
        if (isReference(value)) {
            value = resolve(value, art);
        } else if (value.IsArray()) {
            linkList(value, art);
        } else if (value.IsObject()) {
            const auto own = value.FindMember("art");
            // Read before the members are visited, so its position among them does not matter. art
            // is this call's own copy, so siblings of the object are unaffected.
            if (own != value.MemberEnd() && own->value.IsString()) art = own->value.GetString();
            for (auto& member : value.GetObject()) link(member.value, art);
        }
    }

private:
    static bool isReference(const Value& value) {
        const std::string_view text = value.IsString() ? value.GetString() : "";
        // Text such as @home, with no colon, stays as it is.
        return text.starts_with('@') && text.find(':') != text.npos;
    }

    /// A sequence named in a list adds its frames to that list.
    void linkList(Value& list, const std::string& art) {
        // Built anew, since a sequence can make the list longer: a two-frame sequence and a plain
        // string give three items.
        Value linked(rapidjson::kArrayType);
        for (Value& item : list.GetArray()) {
            // Asked before link overwrites the item; a nested array that was written out stays
            // nested.
            const bool wasReference = isReference(item);
            link(item, art);
            if (wasReference && item.IsArray()) {
                for (Value& frame : item.GetArray()) linked.PushBack(frame, allocator_);
            } else {
                linked.PushBack(item, allocator_);
            }
        }
        list = linked;
    }

    Value resolve(const Value& reference, const std::string& art) {
        const Place place = source_.placeOf(reference);
        std::string name = reference.GetString() + 1;
        if (name.starts_with(':')) {
            if (art.empty()) throw SourceError(place, R"("@:id" needs an "art" member to name the source)");
            // With hero as art, "@:walk" becomes hero:walk.
            name.insert(0, art);
        }
        const Gallery::Match match = gallery_.find(name, place);
        Value addresses(rapidjson::kArrayType);
        for (const Picture* picture : match.pictures) {
            // The address is a temporary, so its characters are copied with the document's
            // allocator.
            addresses.PushBack(Value(addressOf_(*picture).c_str(), allocator_), allocator_);
        }
        // A sequence stays a list even with one frame; otherwise a single picture gives a plain
        // string.
        return std::move(match.isSequence || addresses.Size() != 1 ? addresses : addresses[0]);
    }

    JsonSource& source_;
    rapidjson::Document::AllocatorType& allocator_;
    Gallery& gallery_;
    AddressOf addressOf_;
};

Bytes linked(const fs::path& file, Gallery& gallery, Linker::AddressOf addressOf) {
    // Linking alters the document, so each walk parses the file afresh.
    JsonSource source(file);
    Linker(source, gallery, std::move(addressOf)).link(source.root(), "");
    return source.text();
}

/// An armature that needs a sheet of its own gets all its pictures on it, so that it is one draw call.
bool needsOwnSheet(const fs::path& armature, Gallery& gallery, const PictureTable& table) {
    bool needed = false;
    // A trial run: the addresses and the linked text are thrown away.
    linked(armature, gallery, [&](const Picture& picture) {
        needed |= !table.sheetAddressOf(picture);
        return std::string();
    });
    return needed;
}

}  // namespace

void planArmatures(Plan& plan, Gallery& gallery, const PictureTable& table) {
    plan.forEachSource("armatures", ".json", [&](const fs::path& file, const std::string& name) {
        const std::string sheetPath = name + "0.plist";
        const std::string imagePath = name + "0.png";
        const bool hasOwnSheet = needsOwnSheet(file, gallery, table);
        std::vector<Sheet::Frame> frames;
        Bytes armature = linked(file, gallery, [&](const Picture& picture) {
            // With no sheet of its own, the first walk found an address for every picture, so
            // there is one to take here.
            if (!hasOwnSheet) return *table.sheetAddressOf(picture);
            // A picture used twice gets one frame.
            if (std::ranges::count(frames, &picture, &Sheet::Frame::picture) == 0) {
                frames.push_back({picture.name(), &picture});
            }
            return sheetPath + '#' + picture.name();
        });
        if (hasOwnSheet) {
            // The frames are complete only once linked has returned.
            const Sheet sheet(std::move(frames), {file});
            plan.add(sheetPath, {file}, sheet.propertyList(imagePath));
            plan.add(imagePath, sheet.render(imagePath));
        }
        plan.add(name + ".ExportJson", {file}, std::move(armature));
    });
}

void planLayouts(Plan& plan, Gallery& gallery, const PictureTable& table) {
    const auto addressOf = [&](const Picture& picture) {
        if (const auto address = table.addressOf(picture)) return *address;
        std::string path = "art/" + picture.source + '/' + picture.id + ".png";
        // A picture met again asks for the same path, which add lets pass as long as the job's key
        // is the same.
        plan.add(path, picture.render());
        return path;
    };
    plan.forEachSource("layouts", ".json", [&](const fs::path& file, const std::string& name) {
        plan.add(name + ".json", {file}, linked(file, gallery, addressOf));
    });
}

}  // namespace builder

/*
 * Turns a movement's JSON into channels, kept in one list per bone under the bone's own index.
 * readMovement lays down the shared clips first and the movement's own tracks last; addTracks lets
 * what comes later replace a channel of the same property, so the order of these calls decides
 * which wins. Below it, readTrack splits a track into channels and readKeys turns each one's
 * values into keys. Input that breaks a rule leaves through Json::fail, and the code after each
 * such call counts on it not returning.
 */
#include <algorithm>
#include <map>

#include "engine/armature/SkeletonReader.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

using Property = Channel::Property;

Ease readEase(const Json& source, Ease fallback) {
    static const std::map<std::string, Ease> kEases{
        {"linear", Ease::Linear}, {"in", Ease::In},           {"out", Ease::Out},  {"smooth", Ease::Smooth},
        {"back", Ease::Back},     {"elastic", Ease::Elastic}, {"step", Ease::Step}};
    if (!source) return fallback;
    const auto found = kEases.find(source.string());
    // The next line reads through found, so an unknown name must not get past here.
    if (found == kEases.end()) source.fail("names the unknown ease " + source.string());
    return found->second;
}

// A colour is read once for each of its three channels, and each takes its own component as a
// number from 0 to 255.
float readValue(const Json& source, Property property) {
    switch (property) {
        case Property::Red: return source.color().r;
        case Property::Green: return source.color().g;
        case Property::Blue: return source.color().b;
        default: return source.number();
    }
}

std::vector<Channel::Key> readKeys(const Json& source, Property property, Ease ease) {
    // A bare value counts as a list of one, so the loop below needs no second form.
    const std::vector<Json> entries = source.isArray() ? source.elements() : std::vector{source};
    if (entries.empty()) source.fail("has no values");

    std::vector<Channel::Key> keys;
    for (const Json& entry : entries) {
        if (!entry.isArray()) {
            // One key is pushed per entry, so keys.size() is this entry's index. Three plain
            // values get the times 0/2, 1/2 and 2/2; a single one gets 0, as the outer max keeps
            // the divisor from being 0. Entries with a time of their own still take up a place in
            // the count.
            const float evenly = keys.size() / std::max(entries.size() - 1.0f, 1.0f);
            keys.push_back({evenly, readValue(entry, property), ease});
            continue;
        }
        std::vector<Json> parts = entry.elements();
        if (parts.size() != 2 && parts.size() != 3) entry.fail("should have keys [time, value, ease]");
        // Makes parts[2] exist for a pair too; when it holds no ease, the track's own applies.
        parts.resize(3);
        keys.push_back({parts[0].number(), readValue(parts[1], property), readEase(parts[2], ease)});
    }
    // Equal times pass; only a step back in time fails.
    if (!std::ranges::is_sorted(keys, {}, &Channel::Key::time)) source.fail("has keys out of order");
    return keys;
}

std::vector<Channel> readTrack(const Json& track) {
    // A multimap, because the one name "color" stands for three properties.
    static const std::multimap<std::string, Property> kProperties{{"x", Property::X},
                                                                  {"y", Property::Y},
                                                                  {"rotation", Property::Rotation},
                                                                  {"scale", Property::Scale},
                                                                  {"scaleX", Property::ScaleX},
                                                                  {"scaleY", Property::ScaleY},
                                                                  {"color", Property::Red},
                                                                  {"color", Property::Green},
                                                                  {"color", Property::Blue},
                                                                  {"opacity", Property::Opacity},
                                                                  {"frame", Property::Frame}};
    const Ease ease = readEase(track["ease"], Ease::Linear);

    std::vector<Channel> channels;
    for (const auto& [name, values] : track.members()) {
        if (name == "ease" || name == "repeat" || name == "phase") continue;
        // Stops a misspelt name, which would otherwise match nothing below and vanish in silence.
        if (!kProperties.contains(name)) values.fail("is not a channel");
        // Goes through the whole table rather than stopping at the first match: "x" yields one
        // channel, "color" three, all with the same repeat and phase.
        for (const auto& [known, property] : kProperties) {
            if (known != name) continue;
            channels.push_back({property, readKeys(values, property, ease), track["repeat"].number(1),
                                track["phase"].number(0)});
        }
    }
    return channels;
}

/// Gives each track to every bone of its name, in place of channels that moved the same property.
void addTracks(const Json& tracks, const std::vector<Bone>& bones, Movement& movement) {
    for (const auto& [boneName, track] : tracks.members()) {
        // Twins share a name, so the loop below may find several bones, and each gets its own copy
        // of the channel.
        if (std::ranges::count(bones, boneName, &Bone::name) == 0) track.fail("is not a bone");
        for (const Channel& channel : readTrack(track)) {
            for (std::size_t i = 0; i < bones.size(); ++i) {
                if (bones[i].name != boneName) continue;
                // Keeps at most one channel per property on a bone. If a clip moves x and rotation
                // and the movement's own track gives x, the clip's rotation stays and its x goes.
                // Scale and ScaleX are different properties and do not replace each other.
                std::erase_if(movement.channels[i],
                              [&](auto& old) { return old.property == channel.property; });
                movement.channels[i].push_back(channel);
            }
        }
    }
}

}  // namespace

// The bones must be complete by now, since channels refer to them by index.
Movement readMovement(const Json& source, const Json& clips, const std::vector<Bone>& bones) {
    Movement movement{source["name"].string(), source["duration"].number(), source["loop"].boolean(false)};
    if (movement.duration <= 0) source["duration"].fail("should be above 0");
    // Makes a list for every bone, even those that no track names, before addTracks indexes into
    // them.
    movement.channels.resize(bones.size());

    // Clips apply in the order listed, so a later one wins over an earlier one.
    for (const Json& name : source["with"].elements()) {
        const Json clip = clips[name.string()];
        if (!clip) clip.fail("is not a clip");
        addTracks(clip, bones, movement);
    }
    addTracks(source["tracks"], bones, movement);
    return movement;
}

}  // namespace engine

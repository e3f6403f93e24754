/*
 * Turns a property list into a ParticleStyle by looking up each key in a table that pairs it with
 * a field and a converter. The converters check the values, and a bad one throws through
 * Property::reject up to readPropertyList, which logs it and makes the whole read fail. Fields
 * that the file leaves out keep their defaults. Loaded styles stay in one map for each path, so
 * callers share them by pointer.
 */
#include "engine/render/ParticleStyle.h"

#include <map>
#include <sstream>

#include "engine/core/Immortal.h"
#include "engine/render/PropertyList.h"

namespace engine {
namespace {

// A lone number gets no variance: "3" is always 3, while "3 0.5" gives 2.5 to 3.5.
Varied variedOf(const Property& property) {
    const std::vector<float> numbers = property.numbers(1, 2);
    return {numbers.front(), numbers.size() > 1 ? numbers.back() : 0};
}

Vec2 vectorOf(const Property& property) {
    const std::vector<float> numbers = property.numbers(2, 2);
    return {numbers.front(), numbers.back()};
}

float amountOf(const Property& property) {
    const float amount = property.number();
    if (amount < 0) property.reject("cannot be negative");
    return amount;
}

// The limit is checked before the cast, which drops a fraction: 12.7 becomes 12.
int countOf(const Property& property) {
    const float count = amountOf(property);
    if (count > ParticleStyle::kMaxParticles) property.reject("is more than a system holds");
    return static_cast<int>(count);
}

Blend blendOf(const Property& property) {
    const std::string name = property.text();
    if (name != "add" && name != "normal") property.reject("must be \"add\" or \"normal\"");
    return name == "add" ? Blend::Add : Blend::Normal;
}

std::vector<Color> colorsOf(const Property& property) {
    std::vector<Color> colors;
    std::istringstream words(property.text());
    for (std::string word; words >> word;) {
        const auto color = Color::parse(word);
        if (!color) property.reject("holds something that is no colour");
        colors.push_back(*color);
    }
    // ParticleSystem::colorAt subtracts one from the number of colours, so the list must hold at
    // least one.
    if (colors.empty()) property.reject("is empty");
    return colors;
}

using FieldReader = void (*)(ParticleStyle&, const Property&);

// `convert` may be a function here or a member of Property; std::invoke calls both alike.
// Assigning to an optional field also marks it as given.
template <auto field, auto convert>
void into(ParticleStyle& style, const Property& property) {
    style.*field = std::invoke(convert, property);
}

void readField(ParticleStyle& style, const Property& property) {
    static const std::map<std::string_view, FieldReader> kReaders = {
        {"image", into<&ParticleStyle::image, &Property::text>},
        {"blend", into<&ParticleStyle::blend, blendOf>},
        {"burst", into<&ParticleStyle::burst, countOf>},
        {"rate", into<&ParticleStyle::rate, amountOf>},
        {"duration", into<&ParticleStyle::duration, amountOf>},
        {"life", into<&ParticleStyle::life, variedOf>},
        {"area", into<&ParticleStyle::area, vectorOf>},
        {"angle", into<&ParticleStyle::angle, variedOf>},
        {"speed", into<&ParticleStyle::speed, variedOf>},
        {"gravity", into<&ParticleStyle::gravity, vectorOf>},
        {"drag", into<&ParticleStyle::drag, amountOf>},
        {"startSize", into<&ParticleStyle::startSize, variedOf>},
        {"endSize", into<&ParticleStyle::endSize, variedOf>},
        {"rotation", into<&ParticleStyle::rotation, variedOf>},
        {"spin", into<&ParticleStyle::spin, variedOf>},
        {"aligned", into<&ParticleStyle::aligned, &Property::flag>},
        {"colors", into<&ParticleStyle::colors, colorsOf>},
    };
    const auto reader = kReaders.find(property.key());
    if (reader == kReaders.end()) property.reject("is no part of a particle system");
    reader->second(style, property);
}

}  // namespace

std::optional<ParticleStyle> ParticleStyle::read(const std::string& file) {
    ParticleStyle style;
    const bool sound = readPropertyList(file, [&](const Property& top) {
        // A key that occurs twice keeps its last value.
        for (const Property& property : top.entries()) readField(style, property);
        // Keys come in any order, so a missing image shows only after the loop.
        if (style.image.empty()) top.reject("names no image");
        style.image = pathBeside(file, style.image);
    });
    return sound ? std::optional(std::move(style)) : std::nullopt;
}

// try_emplace puts in an empty optional first, and a failed read leaves it empty, so later calls
// return null without reading again. Map entries never move, which keeps the pointers valid as
// others are added.
const ParticleStyle* ParticleStyle::load(const std::string& file) {
    const auto [entry, isNew] =
        immortal<std::map<std::string, std::optional<ParticleStyle>>>().try_emplace(file);
    if (isNew) entry->second = read(file);
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace engine

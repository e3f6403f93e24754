/*
 * Flattens a tree of art nodes into SVG text for a single frame. Text and attribute values have
 * their formulas filled in and are then escaped, and repeat elements vanish, leaving their
 * children written out once per round. The formulas hold the variables in force at the moment, so
 * output depends on where in the tree the writer stands.
 */
#include "art/SvgWriter.h"

#include "core/Text.h"

namespace builder {
namespace {

constexpr double kMostRepeats = 100'000;

}  // namespace

SvgWriter::SvgWriter(int frame, int frameCount) {
    formulas_.exchange("frame", frame, {});
    // The factor 1.0 avoids integer division: frame 3 of 12 gives 0.25.
    formulas_.exchange("t", 1.0 * frame / frameCount, {});
}

void SvgWriter::write(const SvgNode& node) {
    if (node.tag.empty()) {
        text_ += escapeXml(formulas_.fill(node.text, node.place()));
    } else if (node.tag == "repeat") {
        writeRepeat(node);
    } else {
        open(node);
        for (const SvgNode& child : node.children) {
            // The braces of a style sheet are not formulas.
            node.tag == "style" ? append(escapeXml(child.text)) : write(child);
        }
        text_ += "</" + node.tag + '>';
    }
}

void SvgWriter::open(const SvgNode& element) {
    const Place place = element.place();
    text_ += '<' + element.tag;
    for (const auto& [name, value] : element.attributes) {
        text_ += ' ' + name + '=' + inQuotes(escapeXml(formulas_.fill(value, place)));
    }
    text_ += '>';
}

void SvgWriter::writeRepeat(const SvgNode& repeat) {
    const Place place = repeat.place();
    const std::string* countText = repeat.attribute("count");
    const std::string* text = repeat.attribute("text");
    // Fails both when the two attributes are missing and when both are given.
    if (!countText == !text) throw SourceError(place, "a repeat needs either a count or a text");

    const auto characters = splitCharacters(text ? *text : "");
    const double count =
        text ? static_cast<double>(characters.size()) : parseNumber(formulas_.fill(*countText, place), place);
    if (count > kMostRepeats) throw SourceError(place, "too many repeats: " + formatNumber(count));

    const std::string* counter = repeat.attribute("as");
    // A fractional count is rounded down, so 2.5 gives two rounds; zero or less gives none.
    for (std::size_t i = 0; static_cast<double>(i + 1) <= count; ++i) {
        // The previous value is kept and put back after the children, so that a nested repeat can
        // reuse the same name without disturbing the outer one.
        const auto outerValue = counter ? formulas_.exchange(*counter, i, place) : std::nullopt;
        const std::string outerCharacter = text ? formulas_.exchangeCharacter(characters[i]) : "";
        for (const SvgNode& child : repeat.children) write(child);
        if (counter) formulas_.exchange(*counter, outerValue, place);
        if (text) formulas_.exchangeCharacter(outerCharacter);
    }
}

}  // namespace builder

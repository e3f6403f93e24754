/*
 * Reads an SVG file into a tree of plain nodes, renames the ids of materials in it, and lists its
 * styles and ids for a drawing to look up. The order matters: the lists hold pointers to nodes and
 * views of their id strings, so the tree must be complete and renamed before it is indexed.
 * Lookups go through idsMayMatch, because an id may hold formulas whose values are not yet known.
 */
#include "art/ArtSource.h"

#include <set>

#include "core/Documents.h"

namespace builder {
namespace {

// Nodes keep the address of `file`, not a copy, so the path must outlive the tree. The constructor
// passes `file_`, which is declared before `root_` and is therefore ready in time.
SvgNode convert(const tinyxml2::XMLNode& xml, const fs::path& file) {
    SvgNode node;
    node.file = &file;
    node.line = xml.GetLineNum();
    const tinyxml2::XMLElement* element = xml.ToElement();
    (element ? node.tag : node.text) = xml.Value();
    if (!element) return node;

    if (node.tag == "feDropShadow") {
        throw SourceError(node.place(), "librsvg drops whatever uses feDropShadow: blur and offset instead");
    }
    for (auto* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next()) {
        node.attributes.emplace_back(attribute->Name(), attribute->Value());
    }
    for (auto* child = xml.FirstChild(); child; child = child->NextSibling()) {
        // Comments and other XML nodes are left out, so they have no effect on a drawing.
        if (child->ToElement() || child->ToText()) node.children.push_back(convert(*child, file));
    }
    return node;
}

bool isReachedByUrl(const std::string& tag) {
    static const std::set<std::string> kTags = {"linearGradient", "radialGradient", "pattern", "filter",
                                                "clipPath",       "mask",           "marker"};
    return kTags.contains(tag);
}

// "url(#glow)" becomes "url(#material.glow)". Searching on from `at + 1` is enough, as the
// inserted mark holds no opening of its own.
void markUrls(std::string& text) {
    for (std::size_t at = text.find(kUrlOpening); at != text.npos; at = text.find(kUrlOpening, at + 1)) {
        text.insert(at + kUrlOpening.size(), kMaterialMark);
    }
}

void markMaterials(SvgNode& node) {
    markUrls(node.text);
    for (auto& [name, value] : node.attributes) {
        markUrls(value);
        // From here on only elements reached by url count: their own ids get the mark, and so do
        // their hrefs, since a gradient may build on another gradient. A `use` keeps its plain
        // "#id".
        if (!isReachedByUrl(node.tag)) continue;
        if (name == "id") value.insert(0, kMaterialMark);
        if (name.ends_with("href") && value.starts_with('#')) value.insert(1, kMaterialMark);
    }
    for (SvgNode& child : node.children) markMaterials(child);
}

/// Whether `id` is `pattern` with a number in the place of each formula.
bool fitsPattern(std::string_view id, std::string_view pattern) {
    // Without an opening brace `open` is npos, which makes `close` npos too, and the two texts are
    // compared as they are.
    const std::size_t open = pattern.find('{');
    const std::size_t close = pattern.find('}', open);
    if (close == pattern.npos) return id == pattern;
    if (!id.starts_with(pattern.substr(0, open))) return false;
    // Tries each length for the number, at least one character long. With "leaf-12" and
    // "leaf-{i}", taking "1" leaves "2" unmatched, and taking "12" leaves nothing on both sides,
    // which fits.
    for (std::size_t end = open; end < id.size() && (std::isdigit(id[end] & 0xFF) || id[end] == '-'); ++end) {
        if (fitsPattern(id.substr(end + 1), pattern.substr(close + 1))) return true;
    }
    return false;
}

}  // namespace

const std::string* SvgNode::attribute(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) return &value;
    }
    return nullptr;
}

// A formula on one side makes that side the pattern. With formulas on both, the text before the
// first brace decides, so "leaf-{i}" and "leaf-{n}b" count as a match.
bool idsMayMatch(std::string_view first, std::string_view second) {
    const std::size_t firstFormula = first.find('{');
    const std::size_t secondFormula = second.find('{');
    if (firstFormula == first.npos) return fitsPattern(first, second);
    if (secondFormula == second.npos) return fitsPattern(second, first);
    return first.substr(0, firstFormula) == second.substr(0, secondFormula);
}

ArtSource::ArtSource(fs::path file)
    : file_(std::move(file)), root_(convert(*readXml(file_)->RootElement(), file_)) {
    markMaterials(root_);
    for (const SvgNode& child : root_.children) index(child, nullptr);
}

// Once set, `repeat` stays the outermost one. Several ids inside it are then listed with the same
// node, so definitionsOf can return a node more than once.
void ArtSource::index(const SvgNode& node, const SvgNode* repeat) {
    if (node.tag == "style") styles_.push_back(&node);
    // An element inside a repeat needs the repeat's counter, so the two travel together.
    if (!repeat && node.tag == "repeat") repeat = &node;
    if (const std::string* id = node.attribute("id")) definitions_.emplace_back(*id, repeat ? repeat : &node);
    for (const SvgNode& child : node.children) index(child, repeat);
}

std::vector<const SvgNode*> ArtSource::definitionsOf(std::string_view id) const {
    std::vector<const SvgNode*> found;
    for (const auto& [candidate, node] : definitions_) {
        if (idsMayMatch(id, candidate)) found.push_back(node);
    }
    return found;
}

}  // namespace builder

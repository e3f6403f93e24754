/*
 * Collects the styles and definitions that a picture's group needs, directly or through other
 * definitions, and turns the whole into a digest or into markup. The constructor does the
 * collecting: follow reads the ids used in a node and require finds them, calling follow again for
 * what it adds. The result points into the trees of the group and the sources, which must outlive
 * the drawing. Afterwards it is only read, so one drawing serves all frames.
 */
#include "art/Drawing.h"

#include <algorithm>
#include <set>

#include "art/SvgWriter.h"
#include "core/Job.h"
#include "core/Text.h"

namespace builder {
namespace {

/// Adds the id of each `url(#id)` in `text`.
void findUrls(std::string_view text, std::vector<std::string_view>& ids) {
    for (std::size_t start = text.find(kUrlOpening); start != text.npos;
         start = text.find(kUrlOpening, start)) {
        start += kUrlOpening.size();
        // A closing bracket inside a formula does not end the id: "url(#dot{mod(i,2)})" gives
        // "dot{mod(i,2)}". With a brace left open, the id runs to the end of the text.
        std::size_t end = start;
        while (end < text.size() && text[end] != ')') end = text[end] == '{' ? text.find('}', end) : end + 1;
        ids.push_back(text.substr(start, end - start));
    }
}

// The ids are views of the node's own strings, valid as long as the node is.
std::vector<std::string_view> idsUsedBy(const SvgNode& node) {
    std::vector<std::string_view> ids;
    findUrls(node.text, ids);
    for (const auto& [name, value] : node.attributes) {
        if (name.ends_with("href") && value.starts_with('#'))
            ids.push_back(std::string_view(value).substr(1));
        findUrls(value, ids);
    }
    return ids;
}

// Searches the group's whole subtree, and lets formulas match as idsMayMatch does.
bool defines(const SvgNode& node, std::string_view id) {
    const std::string* own = node.attribute("id");
    return (own && idsMayMatch(*own, id)) ||
           std::ranges::any_of(node.children, [&](const SvgNode& child) { return defines(child, id); });
}

// A `fill` on the root must still reach the picture once the group is taken out of its document.
// Ids, sizes and `data-` settings belong to the root alone.
bool isInherited(const std::string& attribute) {
    static const std::set<std::string> kOfTheDocument = {"id", "width", "height", "viewBox", "version"};
    return !attribute.starts_with("xmlns") && !attribute.starts_with("data-") &&
           !kOfTheDocument.contains(attribute);
}

// The zero bytes keep neighbouring fields apart, so that a name "ab" with value "c" reads
// differently from "a" with "bc". File and line are left out on purpose of a stable digest.
void spellOut(const SvgNode& node, std::string& text) {
    text += '<' + node.tag + '\0' + node.text;
    for (const auto& [name, value] : node.attributes) text.append(name + '\0').append(value) += '\0';
    for (const SvgNode& child : node.children) spellOut(child, text);
    text += '>';
}

}  // namespace

// `scope` must not be empty, as its first source supplies the inherited attributes.
Drawing::Drawing(const SvgNode& group, const std::vector<const ArtSource*>& scope) : group_(group) {
    const SvgNode& root = scope.front()->root();
    inherited_.tag = "g";
    inherited_.file = root.file;
    inherited_.line = root.line;
    std::ranges::copy_if(root.attributes, std::back_inserter(inherited_.attributes),
                         [](const auto& attribute) { return isInherited(attribute.first); });

    // Of two rules for one class the later wins, so the source's own styles go last.
    for (const ArtSource* source : scope) {
        // Each source goes in front of those before it: a scope of own, a, b yields the styles of
        // b, a, own.
        definitions_.insert(definitions_.begin(), source->styles().begin(), source->styles().end());
    }
    // Loops over a copy, because follow may append to `definitions_` and so invalidate its
    // iterators.
    for (const SvgNode* style : std::vector(definitions_)) follow(*style, scope);
    follow(inherited_, scope);
    follow(group, scope);
}

void Drawing::follow(const SvgNode& node, const std::vector<const ArtSource*>& scope) {
    for (const std::string_view id : idsUsedBy(node)) require(id, node, scope);
    for (const SvgNode& child : node.children) follow(child, scope);
}

// A plain id is settled by the group itself or by the first source that has it. An id with a
// formula may mean several elements, so every source is asked for candidates.
void Drawing::require(std::string_view id, const SvgNode& user, const std::vector<const ArtSource*>& scope) {
    const bool isComputed = id.find('{') != id.npos;
    bool found = defines(group_, id);
    for (const ArtSource* source : scope) {
        if (found && !isComputed) return;
        for (const SvgNode* definition : source->definitionsOf(id)) {
            found = true;
            // Skipping known definitions also ends circular references, which works because each
            // is added before it is followed.
            if (std::ranges::count(definitions_, definition) > 0) continue;
            definitions_.push_back(definition);
            follow(*definition, scope);
        }
    }
    if (found) return;
    // The message shows the id as the artist wrote it, without the mark that was added on reading.
    if (id.starts_with(kMaterialMark)) id.remove_prefix(kMaterialMark.size());
    throw SourceError(user.place(), "nothing that fits here has the id " + inQuotes(id));
}

// Formulas go in unevaluated, so the frames of one drawing share a digest and the caller must tell
// them apart.
std::string Drawing::digest() const {
    std::string text;
    spellOut(inherited_, text);
    spellOut(group_, text);
    for (const SvgNode* definition : definitions_) spellOut(*definition, text);
    return digestOf(text);
}

// The group opened for the inherited attributes stays open around everything, and the last append
// closes it. The definitions sit in `defs` so that they are not drawn by themselves.
std::string Drawing::markup(int frame, int frameCount) const {
    SvgWriter writer(frame, frameCount);
    writer.open(inherited_);
    // librsvg takes the first of two elements with one id, and the picture's own must win.
    writer.write(group_);
    writer.append("<defs>");
    for (const SvgNode* definition : definitions_) writer.write(*definition);
    writer.append("</defs></g>");
    return writer.text();
}

}  // namespace builder

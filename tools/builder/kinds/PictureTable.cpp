/*
 * Reads the rows that give pictures their output names, plans the resulting files and sheets, and
 * remembers where each picture went. Rows for single files are planned as they are read, while
 * sheet rows only gather in sheets_ until the whole table is known. addresses_ fills on the same
 * pass, in row order, and answers the two lookups. It is keyed by pointer, so callers must ask
 * with the gallery's own Picture objects. Without a table file both maps stay empty and the
 * lookups find nothing.
 */
#include "kinds/PictureTable.h"

#include <algorithm>

#include "art/Image.h"

namespace builder {
namespace {

bool isSheet(std::string_view path) {
    return path.ends_with(".plist");
}

/// The name of a row's picture number `index`: `pattern` with "%d" counted up from the word at `firstAt`.
std::string numbered(std::string pattern, const Row& row, std::size_t firstAt, std::size_t index) {
    const std::size_t mark = pattern.find("%d");
    if (mark == pattern.npos) return pattern;
    // With "a%d.png" and a first number of 5, index 0 gives a5.png and index 1 gives a6.png.
    // Without that word the count starts at 1.
    const double first = row.words.size() > firstAt ? parseNumber(row.words[firstAt], row.place) : 1;
    return pattern.replace(mark, 2, formatNumber(first + static_cast<double>(index)));
}

}  // namespace

PictureTable::PictureTable(Plan& plan, Gallery& gallery) {
    const fs::path file = plan.assets() / "art/pictures.txt";
    if (!fs::exists(file)) return;
    for (const Row& row : readRows(file)) {
        plan.problems().attempt(row.place, [&] { readRow(row, plan, gallery); });
    }
    // Sheets wait until here because later rows may still add frames or change the image's name.
    for (const auto& sheet : sheets_) {
        plan.problems().attempt(sheet.second.place, [&] { planSheet(sheet.first, sheet.second, plan); });
    }
}

void PictureTable::planSheet(const std::string& path, const SheetRows& rows, Plan& plan) {
    const Sheet sheet(rows.frames, rows.place);
    plan.add(path, rows.place, sheet.propertyList(rows.image));
    plan.add(rows.image, sheet.render(rows.image));
}

void PictureTable::readRow(const Row& row, Plan& plan, Gallery& gallery) {
    const std::string& path = row.words[0];
    if (row.words.size() < 2 || row.words.size() > (isSheet(path) ? 4U : 3U)) {
        throw SourceError(row.place, "a row is a file, a picture, and perhaps a frame name and first number");
    }
    if (isSheet(path)) return addFrames(row, gallery.find(row.words[1], row.place).pictures);
    if (!Image::canEncodeFor(path)) throw SourceError(row.place, inQuotes(path) + " is of no known format");
    if (isSheet(row.words[1])) {
        // Such a row renders nothing itself. It replaces the image name that sheetAt derived from
        // the sheet's path, and may stand before or after the rows that add frames.
        sheetAt(row.words[1], row.place).image = path;
        return;
    }

    const auto pictures = gallery.find(row.words[1], row.place).pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::string file = numbered(path, row, 2, i);
        Job job = pictures[i]->render(file);
        job.place = row.place;
        plan.add(file, std::move(job));
        addresses_[pictures[i]].push_back(file);
    }
}

void PictureTable::addFrames(const Row& row, const std::vector<const Picture*>& pictures) {
    auto& frames = sheetAt(row.words[0], row.place).frames;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::string name =
            row.words.size() > 2 ? numbered(row.words[2], row, 3, i) : pictures[i]->id + ".png";
        const auto namesake = std::ranges::find(frames, name, &Sheet::Frame::name);
        if (namesake != frames.end()) {
            // Repeating the same picture under the same name is harmless and adds nothing; a
            // different picture under that name is an error.
            if (namesake->picture == pictures[i]) continue;
            throw SourceError(row.place,
                              "the frame " + inQuotes(name) + " is already " + namesake->picture->name());
        }
        frames.push_back({name, pictures[i]});
        // The '#' is what sheetAddressOf looks for to tell a frame from a file.
        addresses_[pictures[i]].push_back(row.words[0] + '#' + name);
    }
}

PictureTable::SheetRows& PictureTable::sheetAt(const std::string& path, const Place& place) {
    const std::string image = fs::path(path).replace_extension(".png");
    // An existing entry is left as it is, so the place stays that of the first row and a replaced
    // image name survives.
    return sheets_.try_emplace(path, SheetRows{place, image, {}}).first->second;
}

std::optional<std::string> PictureTable::addressOf(const Picture& picture) const {
    const auto found = addresses_.find(&picture);
    if (found == addresses_.end()) return std::nullopt;
    return found->second.front();
}

std::optional<std::string> PictureTable::sheetAddressOf(const Picture& picture) const {
    const auto found = addresses_.find(&picture);
    if (found == addresses_.end()) return std::nullopt;
    for (const std::string& address : found->second) {
        if (address.find('#') != address.npos) return address;
    }
    return std::nullopt;
}

}  // namespace builder

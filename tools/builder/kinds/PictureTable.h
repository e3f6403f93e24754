#pragma once

#include <map>
#include <optional>
#include <string>

#include "art/Gallery.h"
#include "art/Sheet.h"
#include "core/Plan.h"
#include "core/Text.h"

namespace builder {

/// art/pictures.txt, which gives pictures the file names that the game asks for.
class PictureTable {
public:
    /// Reads the table, and adds its files and sheets to the plan.
    PictureTable(Plan& plan, Gallery& gallery);

    /// Where the picture's first row sent it: "file.png" or "sheet.plist#frame".
    std::optional<std::string> addressOf(const Picture& picture) const;

    /// Likewise, but counting only sheets, which alone keep the pivot.
    std::optional<std::string> sheetAddressOf(const Picture& picture) const;

private:
    struct SheetRows {
        Place place;
        std::string image;
        std::vector<Sheet::Frame> frames;
    };

    void readRow(const Row& row, Plan& plan, Gallery& gallery);
    void addFrames(const Row& row, const std::vector<const Picture*>& pictures);
    static void planSheet(const std::string& path, const SheetRows& rows, Plan& plan);
    SheetRows& sheetAt(const std::string& path, const Place& place);

    std::map<std::string, SheetRows> sheets_;
    std::map<const Picture*, std::vector<std::string>> addresses_;
};

}  // namespace builder

#pragma once

#include <string>
#include <vector>

#include "core/Files.h"
#include "core/Problems.h"

namespace builder {

struct Options {
    fs::path assets = "assets";
    fs::path cache = "build/resource-cache";
    fs::path output;
    std::string cipherKey;
    fs::path soundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
    fs::path stamp;
    std::vector<std::string> contactSheet;
    std::string background = "#2b3446";
};

/// Brings the output folder up to date with the assets.
void buildResources(const Options& options, Problems& problems);

/// Draws the sources or pictures that `options.contactSheet` names into the output file.
void drawContactSheet(const Options& options, Problems& problems);

}  // namespace builder

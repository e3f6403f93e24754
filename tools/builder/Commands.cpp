/*
 * Carries out the builder's two tasks: building the game's resources and drawing a sheet of chosen
 * pictures. For a build, the sources are first turned into a plan and only then carried out
 * against a cache, which lets finished work be reused. Trouble is gathered in the Problems passed
 * in, and it decides whether the build is stamped as done.
 */
#include "Commands.h"

#include <iostream>

#include "art/ContactSheet.h"
#include "kinds/Effects.h"
#include "kinds/Fonts.h"
#include "kinds/Illustrated.h"
#include "kinds/Levels.h"
#include "kinds/Music.h"
#include "kinds/Tables.h"

namespace builder {
namespace {

/// Every kind of source has its line here.
void planEverything(Plan& plan, Gallery& gallery, const Options& options) {
    const zorvanta::BlockCipher cipher(options.cipherKey);
    // Shared by the armatures and the layouts, so it has to be made before either is planned.
    const PictureTable table(plan, gallery);
    planArmatures(plan, gallery, table);
    planLayouts(plan, gallery, table);
    planParticles(plan);
    planFonts(plan);
    planMusic(plan, options.soundFont);
    planEffects(plan, options.soundFont);
    // The tables need what planning the levels returns, so the levels are planned first, as the
    // argument.
    planTables(plan, cipher, planLevels(plan, cipher));
}

std::string escapeForMake(const fs::path& path) {
    std::string escaped;
    for (const char letter : fs::absolute(path).string()) {
        if (letter == ' ' || letter == '#') escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

/// Tells the build system when to run the builder again. Folders count too: they change when a source is
/// added or removed.
void writeStamp(const fs::path& stamp, const fs::path& assets) {
    std::string rule = escapeForMake(stamp) + ": " + escapeForMake(assets);
    for (const auto& entry : fs::recursive_directory_iterator(assets)) rule += ' ' + escapeForMake(entry);
    writeFile(stamp.string() + ".d", rule + '\n');
    writeFile(stamp, "");
}

}  // namespace

void buildResources(const Options& options, Problems& problems) {
    Gallery gallery(options.assets / "art");
    Plan plan(options.assets, problems);
    planEverything(plan, gallery, options);
    const Plan::Outcome outcome = plan.carryOut(options.output, Cache(options.cache));
    std::cout << outcome.files << " resources: " << outcome.jobsRun << " rendered, " << outcome.filesWritten
              << " written\n";
    // With any problem there is no new stamp, so the build system does not take the failed run for
    // a finished one.
    if (!options.stamp.empty() && problems.messages().empty()) writeStamp(options.stamp, options.assets);
}

void drawContactSheet(const Options& options, Problems& problems) {
    Gallery gallery(options.assets / "art");
    std::vector<const Picture*> pictures;
    for (const std::string& name : options.contactSheet) {
        // A name without a colon means all that belongs to it: "x" is looked up as "x:*". Pictures
        // keep the order in which they were asked for.
        const auto match =
            gallery.find(name.find(':') == name.npos ? name + ":*" : name, {"--contact-sheet"});
        pictures.insert(pictures.end(), match.pictures.begin(), match.pictures.end());
    }
    const Job sheet = contactSheet(pictures, options.background);
    const Cache cache(options.cache);
    cache.fill({&sheet}, problems);
    // If the sheet could not be drawn the cache does not hold it, and the output is left as it
    // was.
    if (cache.holds(sheet)) writeFile(options.output, cache.resultOf(sheet));
}

}  // namespace builder

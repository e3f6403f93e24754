/*
 * Gathers the level scripts into one Script, then plans a sealed wave file for each level and the
 * Paths table they point into. The bullet and launcher records go back in the form that planTables
 * takes.
 */
#include "kinds/Levels.h"

#include "levels/Expander.h"

namespace builder {

ExtraRecords planLevels(Plan& plan, const zorvanta::BlockCipher& cipher) {
    Script script;
    plan.forEachSource("levels", ".txt",
                       [&](const fs::path& file, const std::string&) { script.read(file); });
    if (script.levels().empty()) return {};

    Expander expander(script);
    for (const Level& level : script.levels()) {
        const Place& place = level.heading.place();
        plan.problems().attempt(place, [&] {
            plan.add("Data/" + level.file + ".xml", place,
                     seal("<Waves>\n" + expander.expand(level) + "</Waves>\n", cipher));
        });
    }
    // Expanding the levels is what fills the paths, bullets and launchers, so they are read only
    // after the loop.
    plan.add("Data/Paths.xml", {plan.assets() / "levels"},
             seal("<Paths>\n" + expander.paths().xml() + "</Paths>\n", cipher));
    return {{"Bullets", expander.armoury().bullets().xml()},
            {"Launchers", expander.armoury().launchers().xml()}};
}

}  // namespace builder

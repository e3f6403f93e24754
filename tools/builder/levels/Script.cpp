/*
 * Reads level sources into named definitions and a list of levels, each with its waves of
 * formations. The first word of a statement decides where it goes, and a level or wave stays open
 * until the next one begins or the file ends. Links between definitions are followed only in
 * find(), which is why their order and file do not matter.
 */
#include "levels/Script.h"

#include <set>

namespace builder {
namespace {

const std::set<std::string> kDefinitions = {"rank", "item", "bullet", "gun", "path", "loop", "enemy"};

/// The word that opens a level of each family, and the start of its file's name.
const std::map<std::string, std::string> kFamilies = {
    {"level", "levels/Level"},
    {"boss-level", "bossLevels/Level"},
    {"stage", "endlessLevels/Level"},
};

}  // namespace

void Script::read(const std::filesystem::path& file) {
    Level* level = nullptr;
    for (const Statement& line : readStatements(file)) {
        Statement rest = line;
        const std::string keyword = rest.takeWord("the first word");
        if (kDefinitions.contains(keyword)) {
            define(keyword, rest);
        } else if (kFamilies.contains(keyword)) {
            const std::string name = kFamilies.at(keyword) + rest.takeWord("the level's number");
            level = &levels_.emplace_back(Level{name, rest, {}});
        } else if (level && keyword == "wave") {
            level->waves.push_back({rest});
        } else if (level && !level->waves.empty()) {
            // Keeps the whole line, not `rest`, because the word taken as a keyword is here the
            // formation's first word, its time.
            level->waves.back().push_back(line);
        } else {
            line.fail(inQuotes(keyword) + " is outside any " + (level ? "wave" : "level"));
        }
    }
}

void Script::define(const std::string& kind, Statement definition) {
    const std::string name = definition.takeWord("the name");
    const auto [entry, isNew] = definitions_.emplace(std::pair(kind, name), definition);
    if (!isNew) definition.fail(inQuotes(name) + " is already defined at " + entry->second.place().text());
}

Statement Script::find(const std::string& kind, const std::string& name, const Statement& user) const {
    const auto lookUp = [&](const std::string& wanted, const Statement& asker) {
        const auto found = definitions_.find({kind, wanted});
        if (found == definitions_.end()) asker.fail("there is no " + kind + " " + inQuotes(wanted));
        return &found->second;
    };
    const Statement* link = lookUp(name, user);
    Statement whole = *link;
    // Follows the links from definition to definition, nearest first, so the nearest value of a
    // setting wins. The loop tests `link`, not `whole`, because `whole` keeps the `like` it began
    // with. Meeting a definition twice means a circle and fails instead of looping forever.
    for (std::set<const Statement*> seen = {link}; link->has("like");) {
        link = lookUp(link->text("like"), *link);
        if (!seen.insert(link).second) link->fail("this " + kind + " is like itself");
        whole.inherit(*link);
    }
    return whole;
}

}  // namespace builder

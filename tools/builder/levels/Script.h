#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/Statement.h"

namespace builder {

/// Enemies of one class that come by one path. Its plain words begin with the time, the class and the path.
using Formation = Statement;
using Wave = std::vector<Formation>;

struct Level {
    /// The wave file, within Data/ and without its extension.
    std::string file;
    Statement heading;
    std::vector<Wave> waves;
};

/// Everything that the level sources say. A name may be used in any file, before or after its definition.
class Script {
public:
    void read(const std::filesystem::path& file);

    const std::vector<Level>& levels() const { return levels_; }

    /// The definition of that kind ("gun", "enemy"...) and name, with all that it takes from those it is
    /// `like`. `user` is blamed if there is none.
    Statement find(const std::string& kind, const std::string& name, const Statement& user) const;

private:
    void define(const std::string& kind, Statement definition);

    std::map<std::pair<std::string, std::string>, Statement> definitions_;
    std::vector<Level> levels_;
};

}  // namespace builder

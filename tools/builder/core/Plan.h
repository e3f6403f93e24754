#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "core/Cache.h"

namespace builder {

/// Every file that the sources ask for. Each kind of source adds its own; then they are made together.
class Plan {
public:
    struct Outcome {
        std::size_t files = 0;
        std::size_t jobsRun = 0;
        std::size_t filesWritten = 0;
    };

    Plan(fs::path assets, Problems& problems) : assets_(std::move(assets)), problems_(problems) {}

    const fs::path& assets() const { return assets_; }
    Problems& problems() { return problems_; }

    /// Calls `plan` with each such file of a folder of the assets and its name there (see `nameWithin`).
    /// A fault in one file is noted, and the rest go on.
    void forEachSource(const fs::path& folder, std::string_view extension,
                       const std::function<void(const fs::path& file, const std::string& name)>& plan);

    /// Asks for a file whose content is already known.
    void add(const std::string& path, const Place& place, Bytes content);

    /// Asks for a file that takes time to make. Asking again for the same work is harmless.
    void add(const std::string& path, Job job);

    /// Brings `folder` up to date, and removes the files of earlier runs that nothing asks for any more.
    Outcome carryOut(const fs::path& folder, const Cache& cache);

private:
    struct Output {
        Place place;
        std::variant<Bytes, Job> content;
    };

    void insert(const std::string& path, Output output);
    void removeStale(const fs::path& folder) const;

    fs::path assets_;
    Problems& problems_;
    std::map<std::string, Output> outputs_;
};

}  // namespace builder

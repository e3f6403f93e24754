/*
 * Collects the files that are wanted under the output folder, then makes them and clears away
 * those no longer wanted. Both forms of add lead to insert, which refuses a path outside the
 * folder or one already taken. carryOut first has the cache run the jobs, then writes whatever
 * content has changed, and removeStale last compares the plan with the ledger of earlier runs.
 * Faults in sources and jobs gather in problems_, and their presence holds back removal.
 */
#include "core/Plan.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "core/Text.h"

namespace builder {
namespace {

/// Lists what the builder has put in the output folder: it never removes anything else.
constexpr std::string_view kLedger = ".contents";

// Compares whole parts of the path: a/../b is refused although it ends inside, and a..b passes.
bool staysInside(const fs::path& path) {
    return path.is_relative() && std::ranges::find(path, "..") == path.end();
}

}  // namespace

void Plan::forEachSource(const fs::path& folder, std::string_view extension,
                         const std::function<void(const fs::path&, const std::string&)>& plan) {
    for (const fs::path& file : findFiles(assets_ / folder, extension)) {
        problems_.attempt({file}, [&] { plan(file, nameWithin(assets_ / folder, file)); });
    }
}

void Plan::add(const std::string& path, const Place& place, Bytes content) {
    insert(path, {place, std::move(content)});
}

void Plan::add(const std::string& path, Job job) {
    // Equal keys mean equal work, so the first entry stands; any other clash goes on to insert and
    // throws there.
    if (const auto earlier = outputs_.find(path); earlier != outputs_.end()) {
        const Job* earlierJob = std::get_if<Job>(&earlier->second.content);
        if (earlierJob && earlierJob->key == job.key) return;
    }
    insert(path, {job.place, std::move(job)});
}

void Plan::insert(const std::string& path, Output output) {
    // Copied first, since output may be moved from before the errors below need it.
    const Place place = output.place;
    if (!staysInside(path)) throw SourceError(place, inQuotes(path) + " lies outside the resources");
    const auto [entry, isNew] = outputs_.emplace(path, std::move(output));
    if (!isNew)
        throw SourceError(place, inQuotes(path) + " is already made by " + entry->second.place.text());
}

Plan::Outcome Plan::carryOut(const fs::path& folder, const Cache& cache) {
    std::vector<const Job*> jobs;
    for (const auto& [path, output] : outputs_) {
        if (const Job* job = std::get_if<Job>(&output.content)) jobs.push_back(job);
    }
    Outcome outcome{.files = outputs_.size(), .jobsRun = cache.fill(jobs, problems_)};

    for (const auto& [path, output] : outputs_) {
        const Job* job = std::get_if<Job>(&output.content);
        // Its job failed, so a file from an earlier run stays as it is.
        if (job && !cache.holds(*job)) continue;
        const Bytes content = job ? cache.resultOf(*job) : std::get<Bytes>(output.content);
        if (writeIfChanged(folder / path, content)) ++outcome.filesWritten;
    }
    removeStale(folder);
    return outcome;
}

void Plan::removeStale(const fs::path& folder) const {
    std::set<std::string> kept;
    for (const auto& [path, output] : outputs_) kept.insert(path);

    // A bad source asks for nothing, which does not make its last good files stale.
    const bool planIsWhole = problems_.messages().empty();
    std::istringstream earlier(fs::exists(folder / kLedger) ? readFile(folder / kLedger) : "");
    for (std::string path; std::getline(earlier, path);) {
        // Staying in the ledger lets a later run without problems remove it.
        if (!planIsWhole) kept.insert(path);
        if (!kept.contains(path) && staysInside(path)) fs::remove(folder / path);
    }

    std::string ledger;
    for (const std::string& path : kept) ledger += path + '\n';
    writeIfChanged(folder / kLedger, ledger);
}

}  // namespace builder

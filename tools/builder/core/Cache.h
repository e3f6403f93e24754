#pragma once

#include <vector>

#include "core/Job.h"
#include "core/Problems.h"

namespace builder {

/// The results of jobs, filed by key. Any number of builds may share the folder at once.
class Cache {
public:
    explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

    /// Runs, on all cores, the jobs and inputs that have no result yet. Returns how many those were.
    std::size_t fill(const std::vector<const Job*>& jobs, Problems& problems) const;

    bool holds(const Job& job) const { return fs::exists(fileOf(job)); }
    Bytes resultOf(const Job& job) const { return readFile(fileOf(job)); }

private:
    fs::path fileOf(const Job& job) const { return folder_ / job.key.substr(0, 2) / job.key; }
    void run(const Job& job) const;

    fs::path folder_;
};

}  // namespace builder

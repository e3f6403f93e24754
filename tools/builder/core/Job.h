#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Files.h"
#include "core/SourceError.h"

namespace builder {

/// Slow work whose result is kept in the cache.
struct Job {
    /// Takes the results of the job's inputs, in order. Runs on any thread.
    using Make = std::function<Bytes(const std::vector<Bytes>&)>;

    /// `recipe` must spell out everything but `inputs` that the result depends on. That includes a revision
    /// of the code in `make`, to be raised whenever the code begins to give other bytes.
    Job(Place place, std::string_view recipe, Make make, std::vector<Job> inputs = {});

    Place place;
    std::string key;
    Make make;
    std::vector<Job> inputs;
};

/// A short text that stands for `content`.
std::string digestOf(std::string_view content);

}  // namespace builder

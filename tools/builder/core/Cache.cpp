/*
 * Makes the results that jobs still lack, inputs before the jobs that take them. fill drops
 * repeats and jobs already filed, calls itself for the inputs of those that wait, then hands the
 * rest to a pool of threads. Results pass from one wave to the next only through the files in the
 * folder.
 */
#include "core/Cache.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace builder {
namespace {

void inParallel(const std::vector<const Job*>& jobs, const std::function<void(const Job&)>& work) {
    std::atomic<std::size_t> next = 0;
    // The core count may be reported as 0, hence the floor of 1. Leaving the scope joins the
    // threads, so all work is over on return.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++) work(*jobs[i]);
        });
    }
}

}  // namespace

std::size_t Cache::fill(const std::vector<const Job*>& jobs, Problems& problems) const {
    // The first wave is every job without inputs, so the slowest of them all overlap.
    std::vector<const Job*> ready;
    std::vector<const Job*> waiting;
    std::set<std::string_view> seen;
    for (const Job* job : jobs) {
        if (!seen.insert(job->key).second || holds(*job)) continue;
        (job->inputs.empty() ? ready : waiting).push_back(job);
    }

    std::size_t count = 0;
    if (!waiting.empty()) {
        for (const Job* job : waiting) {
            for (const Job& input : job->inputs) ready.push_back(&input);
        }
        // Jobs without inputs go in with the inputs of the others, so each call goes one level
        // deeper until none wait.
        count = fill(ready, problems);
        ready = waiting;
    }
    inParallel(ready, [&](const Job& job) { problems.attempt(job.place, [&] { run(job); }); });
    return count + ready.size();
}

void Cache::run(const Job& job) const {
    if (holds(job)) return;  // Another build got there in the meantime.
    std::vector<Bytes> inputs;
    for (const Job& input : job.inputs) {
        if (!holds(input)) return;  // It failed, and has said why.
        inputs.push_back(resultOf(input));
    }
    writeFile(fileOf(job), job.make(inputs));
}

}  // namespace builder

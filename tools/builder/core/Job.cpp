/*
 * Derives a job's key from its recipe and the keys of its inputs, so a change in an input's recipe
 * changes it too.
 */
#include "core/Job.h"

#include <md5.h>

namespace builder {

Job::Job(Place place, std::string_view recipe, Make make, std::vector<Job> inputs)
    : place(std::move(place)), make(std::move(make)), inputs(std::move(inputs)) {
    std::string everything(recipe);
    // The parameter has been moved from, so the member is read.
    for (const Job& input : this->inputs) everything += input.key;
    key = digestOf(everything);
}

std::string digestOf(std::string_view content) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(content.data()), content.size(), digest);
}

}  // namespace builder

/*
 * Finds the folder of the running program through /proc and manages temporary folders for tests.
 */
#include "tests/support/Paths.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace tests {
namespace fs = std::filesystem;

fs::path buildDirectory() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

ScratchDirectory::ScratchDirectory() {
    std::string pattern = fs::temp_directory_path() / "zorvanta-test-XXXXXX";
    // mkdtemp() writes the unique name over the X's, so it needs a string it can change.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    // With an error code remove_all() reports failure instead of throwing from the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path ScratchDirectory::write(const fs::path& name, std::string_view content) const {
    fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace tests

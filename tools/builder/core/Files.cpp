/*
 * Reads and writes whole files and lists those in a folder. writeFile fills a draft beside the
 * target and renames it into place, and writeIfChanged goes through it only when the content
 * differs. Failures to read or write surface as exceptions.
 */
#include "core/Files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace builder {

Bytes readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // A file that did not open gets size 0, so the failed read below reports it rather than
    // file_size; an empty file reads 0 bytes and passes.
    Bytes content(stream ? fs::file_size(file) : 0, '\0');
    if (!stream.read(content.data(), std::ssize(content))) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return content;
}

void writeFile(const fs::path& file, std::string_view content) {
    fs::create_directories(fs::absolute(file).parent_path());
    // The thread id keeps two writers of one file off each other's draft.
    const fs::path draft = file.string() + ".draft" + std::to_string(gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(content.data(), std::ssize(content));
    // Closing flushes, so the check also catches a failure that shows up only then.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(draft, file);
}

bool writeIfChanged(const fs::path& file, std::string_view content) {
    if (fs::exists(file) && readFile(file) == content) return false;
    writeFile(file, content);
    return true;
}

std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // The iterator gives no set order.
    std::ranges::sort(files);
    return files;
}

std::string nameWithin(const fs::path& folder, const fs::path& file) {
    return file.lexically_relative(folder).replace_extension().string();
}

}  // namespace builder

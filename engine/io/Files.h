#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Reads a whole resource file and passes it through the decode hook. A relative path is looked for in each
/// search path and then in the resource root. A file that is missing or does not decode logs one error that
/// names it, and gives nothing. Like everything here, it may be called from any thread.
std::optional<std::string> readFile(std::string_view path);

/// Whether `readFile` would find the file. Logs nothing.
bool fileExists(std::string_view path);

/// The folder that holds the resources; at first the working directory.
void setResourceRoot(std::filesystem::path root);
std::filesystem::path resourceRoot();

/// Puts a folder, relative to the resource root, ahead of all other search paths.
void prependSearchPath(std::filesystem::path folder);

/// Turns the bytes of a file, never empty, into its content, or into nothing when they are damaged. It runs
/// on whichever thread reads.
using DecodeHook = std::function<std::optional<std::string>(std::string bytes)>;
void setDecodeHook(DecodeHook hook);

/// Is told of every resource file that is looked for, on the thread that looks.
using FileWatcher = std::function<void(std::string_view path)>;
void setFileWatcher(FileWatcher watcher);

/// The folder for what is kept between runs; it is made if need be. While it is empty, nothing is kept.
void setDataDirectory(std::filesystem::path folder);
std::filesystem::path dataDirectory();

}  // namespace engine

#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace host {

/// What the command line asks for.
struct Options {
    std::filesystem::path dataDirectory;
    std::filesystem::path resources;
    engine::Size windowSize{480, 800};
    /// The host of a game server elsewhere; without one the program runs its own.
    std::string server;
    bool verbose = false;
};

/// Where progress is kept unless the command line says otherwise; empty where the user has no home.
std::filesystem::path defaultDataDirectory();

/// Gives nothing when it has answered --help or --version. Throws std::runtime_error for a bad option.
std::optional<Options> parseOptions(int argc, const char* const* argv);

}  // namespace host

/*
 * Turns the command line and the environment into the Options for one run. parseOptions fills in
 * the defaults first and lets describe bind each option to its field, so parsing overwrites only
 * what the user gave. A request for help or the version is answered at once and yields no options,
 * while a mistake becomes a runtime_error of one line.
 */
#include "host/desktop/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <sstream>

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

fs::path defaultResources() {
    // Finds the folder beside the program itself, whatever the working directory. If the link
    // cannot be read, the path is just the relative "Resources".
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "Resources";
}

engine::Size parseSize(const std::string& text) {
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    // Reading 800 from "480x800" runs into the end and sets eof, whereas "480x800px" stops at the
    // p and is refused. A number too large for an int fails as well.
    const bool wellFormed = stream >> width && stream.get() == 'x' && stream >> height && stream.eof();
    if (!wellFormed || std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
        throw CLI::ValidationError("--size", "needs WxH, each from " + std::to_string(kShortestSide) +
                                                 " to " + std::to_string(kLongestSide));
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

void describe(CLI::App& program, Options& options) {
    program.set_version_flag("--version", "Zorvanta " ZORVANTA_VERSION);
    program
        .add_option("--data-dir", options.dataDirectory, "Where progress is kept (~/.local/share/zorvanta)")
        ->type_name("DIR");
    program
        .add_option("--resources", options.resources, "The built resources (Resources beside the program)")
        ->type_name("DIR");
    program
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.windowSize = parseSize(text); },
            "The window's size (480x800)")
        ->type_name("WxH");
    program.add_option("--server", options.server, "Use the game server on this host, not the built-in one")
        ->type_name("HOST");
    program.add_flag("--verbose", options.verbose, "Write debug lines to stderr");
}

}  // namespace

fs::path defaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over in favour of HOME. Without either the path is empty,
    // which DataFolder takes as no folder.
    if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "zorvanta";
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) / ".local/share/zorvanta" : fs::path();
}

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    Options options{.dataDirectory = defaultDataDirectory(), .resources = defaultResources()};
    CLI::App program("Zorvanta, a vertical shoot-'em-up. Drag to fly; Escape is the back key.", "zorvanta");
    describe(program, options);
    // CLI::Success derives from ParseError, so it has to be caught first. The ValidationError from
    // parseSize arrives at the second handler.
    try {
        program.parse(argc, argv);
        return options;
    } catch (const CLI::Success& answer) {
        program.exit(answer);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (try --help)");
    }
}

}  // namespace host

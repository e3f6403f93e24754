/*
 * Reads the command line into the options, then either builds the resources or draws a contact
 * sheet. Problems gathered on the way are printed together at the end, and a single one is enough
 * to make the exit status a failure. Exceptions that reach main are printed and fail too.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "Commands.h"

int main(int argc, char** argv) try {
    builder::Options options;
    options.cipherKey = ZORVANTA_CIPHER_KEY;

    CLI::App app("Builds Zorvanta's resources from their sources.");
    app.add_option("-o,--output", options.output, "The resource folder, or the contact sheet's PNG")
        ->required();
    app.add_option("--assets", options.assets, "The sources")->check(CLI::ExistingDirectory);
    app.add_option("--cache", options.cache, "Where rendered results are kept between runs");
    app.add_option("--sound-font", options.soundFont, "The General MIDI instruments that play the scores");
    app.add_option("--stamp", options.stamp, "A file to touch on success, with its dependencies in FILE.d");
    app.add_option("--contact-sheet", options.contactSheet, "Art sources, or single pictures, to look at");
    app.add_option("--background", options.background, "The contact sheet's colour");
    // On a bad command line or a call for help, this macro returns from main with the parser's
    // exit code, so nothing below runs.
    CLI11_PARSE(app, argc, argv);

    builder::Problems problems;
    // Naming any contact sheet source switches the whole run to drawing; no resources are built
    // then.
    const auto command = options.contactSheet.empty() ? builder::buildResources : builder::drawContactSheet;
    problems.attempt({options.assets}, [&] { command(options, problems); });
    for (const std::string& message : problems.messages()) std::cerr << message << '\n';
    return problems.messages().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}

/*
 * Plays the game with the parsed options, if there are any, and reports an exception as a failing
 * exit status.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "host/desktop/Desktop.h"

int main(int argc, char** argv) {
    try {
        if (const auto options = host::parseOptions(argc, argv)) host::play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "zorvanta: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}

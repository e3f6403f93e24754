/*
 * Parses one of two subcommands, draws armature strips or layout screens with the engine, and
 * saves the image as a PNG. Each subcommand fills its own options, and the one that was given
 * decides which drawing function runs. The exit status is a failure if the image cannot be saved
 * or an exception reaches main.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "ArmatureStrip.h"
#include "LayoutSheet.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

int main(int argc, char** argv) try {
    CLI::App app("Draws built resources with the game's own engine");
    // Exactly one subcommand must be given. Falling through lets -o also stand after the
    // subcommand's name; subcommands inherit this when they are added, so it is set first.
    app.require_subcommand(1)->fallthrough();
    std::string output;
    app.add_option("-o,--output", output, "The PNG to write")->required();

    preview::StripOptions strips;
    CLI::App* armature = app.add_subcommand("armature", "Movements as strips of frames");
    armature->add_option("names", strips.armatures, "Such as flights/boss1")->required();
    armature->add_option("--movement", strips.movement, "Only this movement");
    armature->add_option("--frames", strips.frames, "Frames in a strip")->check(CLI::Range(1, 60));
    armature->add_option("--scale", strips.scale, "Pixels to a unit")->check(CLI::Range(0.1, 4.0));
    armature->add_flag("--marks", strips.marks, "Show colliders and gun bones");

    preview::LayoutOptions screens;
    CLI::App* layout = app.add_subcommand("layout", "Layouts on screens of given heights");
    layout->add_option("names", screens.layouts, "Such as ui/GameUi1/WinLayer")->required();
    layout->add_option("--height", screens.heights, "Visible heights")->check(CLI::Range(100, 2000));
    layout->add_option("--scale", screens.scale, "Pixels to a unit")->check(CLI::Range(0.1, 4.0));
    layout->add_flag("--all", screens.showHidden, "Show hidden widgets too");
    CLI11_PARSE(app, argc, argv);

    // Finds the resources beside the executable itself, so the tool works from any directory. The
    // link in /proc exists on Linux. The root must be set before either drawing function loads
    // anything.
    engine::setResourceRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Resources");
    const std::optional<engine::Image> image =
        *layout ? preview::drawLayouts(screens) : preview::drawArmatureStrips(strips);
    if (!image) engine::logFatal("there is nothing to draw");
    return image->savePng(output) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}

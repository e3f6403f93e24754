/*
 * Runs the built game as a separate process and judges it from outside, by its exit code, its
 * output, its windows and the modes of its files. Tests that need a window start a VirtualDisplay
 * and pass its name in the environment, and the others rely on start() to remove any display that
 * the test run itself has. The home directory is new for each test and holds the default data
 * folder, "zorvanta". The last test needs no process and calls the stage calculation directly.
 */
#include <gmock/gmock.h>

#include <map>

#include "host/desktop/Desktop.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/support/Loopback.h"

namespace tests {
namespace {
using engine::Size;
using testing::HasSubstr;
using Words = std::vector<std::string>;

int modeOf(const std::filesystem::path& path) {
    return static_cast<int>(std::filesystem::status(path).permissions());
}

void setMode(const std::filesystem::path& path, int mode) {
    std::filesystem::permissions(path, static_cast<std::filesystem::perms>(mode));
}

/// The built program, run as a user would run it.
class Program : public testing::Test {
protected:
    /// With no display unless `environment` names one.
    Process start(const Words& options, const Words& environment = {}) {
        // The env command first removes these variables and then applies the assignments, so a
        // DISPLAY given in environment still takes effect. It then replaces itself with the game,
        // so the process number, signals and exit code are the game's own.
        Words command = {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
        // Moves the default data folder into the scratch directory, away from the real one of
        // whoever runs the tests.
        command.push_back("XDG_DATA_HOME=" + home.path().string());
        // The system bus's library keeps a buffer for good once SDL has used it.
        command.push_back("LSAN_OPTIONS=print_suppressions=0:suppressions=" +
                          home.write("leaks", "leak:libdbus\n").string());
        command.insert(command.end(), environment.begin(), environment.end());
        command.push_back(buildDirectory() / "zorvanta");
        command.insert(command.end(), options.begin(), options.end());
        return Process(command);
    }

    void expectRefusal(const Words& options, const Words& environment, const std::string& reason) {
        SCOPED_TRACE(reason);
        Process game = start(options, environment);
        // Waiting for the end comes first, since the output is complete only then. A program that
        // hangs or dies by a signal gives no code and fails here too.
        EXPECT_EQ(game.exitCode(), EXIT_FAILURE);
        // The pattern must match the whole output, and no part of it but the end allows a line
        // break, so a second line of any kind fails. The reason is used as a regular expression.
        EXPECT_THAT(game.output(), testing::MatchesRegex("zorvanta: [^\n]*" + reason + "[^\n]*\n"));
    }

    ScratchDirectory home;
};

TEST_F(Program, ShowsTheGameInAWindowThatClosesCleanlyWithRequestsUnderWay) {
    VirtualDisplay display;
    const ScriptedServer silentServer;
    Process game = start({"--server", ownLoopbackAddress()}, {"DISPLAY=" + display.name()});
    // The order matters: findWindow chooses the window that windowShowsAPicture then looks at.
    ASSERT_TRUE(eventually([&] { return display.findWindow("Zorvanta") && display.windowShowsAPicture(); }))
        << game.output();
    EXPECT_EQ(display.windowSize(), (Size{480, 800}));
    // A request must have arrived before the window is closed, or the five-second limit would say
    // nothing about requests that are still open.
    ASSERT_TRUE(eventually([&] { return !silentServer.targets().empty(); }));

    const auto closed = std::chrono::steady_clock::now();
    display.closeWindow();
    EXPECT_EQ(game.exitCode(), EXIT_SUCCESS);
    EXPECT_LT(std::chrono::steady_clock::now() - closed, std::chrono::seconds(5));
    EXPECT_EQ(game.output(), "");
    EXPECT_EQ(modeOf(home.path() / "zorvanta"), 0700);
}

TEST_F(Program, ASecondCopyOnTheSameFolderSaysSoAndWritesNothingThere) {
    namespace fs = std::filesystem;
    const fs::path folder = home.path() / "zorvanta";
    for (const char* name : {"store.db", "notes"}) setMode(home.write(folder / name, ""), 0644);
    setMode(folder, 0775);
    // Takes the mode and the time of last writing of each entry, so an added, removed, rewritten
    // or re-moded file makes two listings differ.
    const auto listing = [&] {
        std::map<std::string, std::pair<int, fs::file_time_type>> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            files[entry.path().filename()] = {modeOf(entry.path()), entry.last_write_time()};
        }
        return files;
    };

    VirtualDisplay display;
    const ScriptedServer silentServer;
    const Words options = {"--server", ownLoopbackAddress()};
    Process first = start(options, {"DISPLAY=" + display.name()});
    ASSERT_TRUE(eventually([&] { return display.findWindow("Zorvanta") && !silentServer.targets().empty(); }))
        << first.output();
    // The folder is the default one, so it is narrowed from 0775 although it existed before the
    // game.
    EXPECT_EQ(modeOf(folder), 0700);
    const auto before = listing();
    for (const auto& [name, file] : before) EXPECT_EQ(file.first, name == "notes" ? 0644 : 0600) << name;

    Process second = start(options, {"DISPLAY=" + display.name()});
    // Titles are compared in full, so this cannot find the first copy's window. It also makes the
    // message the window that closeWindow acts on.
    ASSERT_TRUE(eventually([&] { return display.findWindow("Zorvanta is already running"); }))
        << second.output();
    EXPECT_TRUE(display.windowShowsAPicture());
    display.closeWindow();
    EXPECT_EQ(second.exitCode(), EXIT_FAILURE);
    EXPECT_EQ(second.output(),
              "zorvanta: the game is already running with the data folder " + folder.string() + "\n");
    // Where it cannot show the message, it goes all the same.
    expectRefusal(options, {}, "already running");
    EXPECT_EQ(listing(), before);

    // The display last pointed at the message window, so the game's window has to be found again
    // before it can be closed.
    ASSERT_TRUE(display.findWindow("Zorvanta"));
    display.closeWindow();
    EXPECT_EQ(first.exitCode(), EXIT_SUCCESS);
}

TEST_F(Program, ChangesTheModesOfItsOwnFilesAloneAndOfNoFolderButItsOwn) {
    namespace fs = std::filesystem;
    const fs::path documents = home.path() / "documents";
    const fs::path ownFolder = home.path() / "zorvanta";
    for (const fs::path& folder : {documents, ownFolder}) {
        for (const char* name : {"store.db", "letter.txt"}) setMode(home.write(folder / name, ""), 0644);
        fs::create_directory(folder / "photos");
        for (const fs::path& shared : {folder, folder / "photos"}) setMode(shared, 0755);
    }
    // It stops for want of a display, after it has taken the folder.
    for (const fs::path& folder : {documents, ownFolder / "."})
        expectRefusal({"--data-dir", folder}, {}, "no display");

    for (const auto& [folder, mode] : {std::pair(documents, 0755), {ownFolder, 0700}}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(modeOf(folder), mode);
        EXPECT_EQ(modeOf(folder / "store.db"), 0600);
        EXPECT_EQ(modeOf(folder / "letter.txt"), 0644);
        EXPECT_EQ(modeOf(folder / "photos"), 0755);
    }
}

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
    expectRefusal({"--fast"}, {}, "--fast");
    // One number, an absent height, a third number, a zero, a negative number and one too large
    // for a size must all be turned down with the same hint.
    for (const char* size : {"480", "480x", "480x800x2", "0x800", "-480x800", "480x99999999999"}) {
        expectRefusal({std::string("--size=") + size}, {}, "WxH");
    }
    expectRefusal({"--resources", home.path()}, {}, "resources");
    expectRefusal({}, {}, "no display");
    // SDL's dummy driver needs no display, so the start gets past that point and fails at OpenGL
    // instead.
    expectRefusal({}, {"SDL_VIDEODRIVER=dummy"}, "OpenGL");
}

TEST_F(Program, AnswersHelpAndVersionWithoutADisplay) {
    for (const auto& [option, answer] :
         {std::pair("--help", "--data-dir DIR"), {"--version", "Zorvanta 1."}}) {
        Process game = start({option});
        EXPECT_EQ(game.exitCode(), EXIT_SUCCESS);
        EXPECT_THAT(game.output(), HasSubstr(answer));
    }
}

TEST(Desktop, TheStageFollowsTheWindowWithinWhatScreensAreLaidOutFor) {
    // The width stays 480 and the height follows the window's shape between 720 and 1067. For
    // 1080x1920 it is 480 * 1920 / 1080 = 853 after rounding; 1920x1080 would give 270 and is
    // raised, and 300x1000 would give 1600 and is lowered.
    EXPECT_EQ(host::stageFor({1080, 1920}), (Size{480, 853}));
    EXPECT_EQ(host::stageFor({1920, 1080}), (Size{480, 720}));
    EXPECT_EQ(host::stageFor({300, 1000}), (Size{480, 1067}));
}

}  // namespace
}  // namespace tests

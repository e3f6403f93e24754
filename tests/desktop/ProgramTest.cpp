#include <gmock/gmock.h>

#include "host/desktop/Desktop.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/support/Loopback.h"

namespace tests {
namespace {
using engine::Size;
using testing::HasSubstr;
using Words = std::vector<std::string>;

/// The built program, run as a user would run it.
class Program : public testing::Test {
protected:
    /// With no display unless `environment` names one.
    Process start(const Words& options, const Words& environment = {}) {
        Words command = {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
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
        EXPECT_EQ(game.exitCode(), EXIT_FAILURE);
        EXPECT_THAT(game.output(), testing::MatchesRegex("zorvanta: [^\n]*" + reason + "[^\n]*\n"));
    }

    ScratchDirectory home;
};

TEST_F(Program, ShowsTheGameInAWindowThatClosesCleanlyWithRequestsUnderWay) {
    VirtualDisplay display;
    const ScriptedServer silentServer;
    Process game = start({"--server", ownLoopbackAddress()}, {"DISPLAY=" + display.name()});
    ASSERT_TRUE(eventually([&] { return display.findWindow("Zorvanta") && display.windowShowsAPicture(); }))
        << game.output();
    EXPECT_EQ(display.windowSize(), (Size{480, 800}));
    ASSERT_TRUE(eventually([&] { return !silentServer.targets().empty(); }));

    const auto closed = std::chrono::steady_clock::now();
    display.closeWindow();
    EXPECT_EQ(game.exitCode(), EXIT_SUCCESS);
    EXPECT_LT(std::chrono::steady_clock::now() - closed, std::chrono::seconds(5));
    EXPECT_EQ(game.output(), "");
    EXPECT_TRUE(std::filesystem::is_directory(home.path() / "zorvanta"));
}

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
    expectRefusal({"--fast"}, {}, "--fast");
    for (const char* size : {"480", "480x", "480x800x2", "0x800", "-480x800", "480x99999999999"}) {
        expectRefusal({std::string("--size=") + size}, {}, "WxH");
    }
    expectRefusal({"--resources", home.path()}, {}, "resources");
    expectRefusal({}, {}, "no display");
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
    EXPECT_EQ(host::stageFor({1080, 1920}), (Size{480, 853}));
    EXPECT_EQ(host::stageFor({1920, 1080}), (Size{480, 720}));
    EXPECT_EQ(host::stageFor({300, 1000}), (Size{480, 1067}));
}

}  // namespace
}  // namespace tests

/*
 * Launches the application on a test stage and follows it from the logo to the splash, through an
 * unreadable profile and into the background and back. After launch() the tests advance frames,
 * then look at the running scene, the loaded tables, the log and the files on disk. Where a test
 * uses a sandbox, it is made before the stage and so outlives it.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "AppDelegate.h"
#include "data/DataCenter.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "host/device/Toast.h"
#include "platform/AndroidInterface.h"
#include "scene/LogoScene.h"
#include "scene/SplashScene.h"
#include "tests/game-support/ProfileNotice.h"
#include "tests/game-support/Sandbox.h"
#include "tests/network/TestServer.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Stage.h"

namespace {
using namespace zorvanta;
using tests::Sandbox;

// A failed launch is reported but does not end the test here: the fatal ASSERT_TRUE returns
// without a value, which a function with a result does not allow.
Application& launch() {
    startHook();
    EXPECT_TRUE(Application::current()->didFinishLaunching());
    return *Application::current();
}

// Looks at the type of the running scene's first child, not of the scene itself. During a change
// of scene the answer is false, and the scene is not touched.
template <class Screen>
bool isShowing() {
    const Director& director = Director::instance();
    return !director.isChangingScene() &&
           dynamic_cast<Screen*>(director.runningScene()->getChildren().at(0).get());
}

TEST(StartUp, TheLogoShowsWhileTheEncryptedTablesLoadThenTheSplashFollows) {
    tests::Stage stage;
    launch();
    stage.step();
    ASSERT_TRUE(isShowing<LogoScene>());
    EXPECT_TRUE(DataCenter::getInstance()->getHeroDatas().empty())
        << "the logo must be drawn before the loading";
    stage.screenshot("logo");
    EXPECT_NE(stage.colorAt(visibleCenter()), kBlack);

    // The tables and the profile have to be ready while the logo still stands. The splash must
    // show half a second later, so the change falls between about 0.9 and 1.4 seconds.
    stage.wait(0.9f);
    EXPECT_TRUE(isShowing<LogoScene>());
    EXPECT_EQ(DataCenter::getInstance()->getLevelMapDatas().size(), 36U);
    EXPECT_TRUE(UserData::getInstance()->isBoughtHero(1));
    stage.wait(0.5f);
    EXPECT_TRUE(isShowing<SplashScene>());
}

TEST(StartUp, TheLogoFetchesTheDateAndTheControlKeys) {
    const Sandbox sandbox;
    tests::Stage stage;
    const tests::TestServer server;
    launch();
    stage.step(2);
    // The replies take effect only when their callbacks run on this thread, so the checks have to
    // come after this.
    tests::deliverReplies();
    EXPECT_FALSE(UserData::getInstance()->isGetTodayDailyAward());
    EXPECT_NE(AndroidInterface::getInstance()->getControlValue("Zorvanta_recommend_E"), "");
}

TEST(StartUp, AFileUnderResXComesFirst) {
    const tests::ScratchDirectory root;
    // The same name exists twice, with different content, so the text that is read tells which
    // file was chosen.
    root.write("a.txt", "default");
    root.write("resX/a.txt", "override");
    setResourceRoot(root.path());
    AppDelegate::prepareResources();
    EXPECT_EQ(readFile("a.txt"), "override");
}

TEST(StartUp, APlayerIsToldOnceThatTheProfileCouldNotBeReadAndWhereItIsKept) {
    const Sandbox sandbox;
    const std::filesystem::path file = dataDirectory() / "store.db";
    // Plain text stands where the profile is kept, so reading it fails. The temporary stream
    // closes at the end of this statement, before the launch opens the file.
    std::ofstream(file) << "the notes of somebody else";
    tests::Stage stage;
    launch();
    const std::string notice =
        "Your saved progress could not be read. It has been kept as\n" + file.string() + ".unreadable-1";
    stage.wait(0.5f);
    EXPECT_EQ(tests::profileNotice(), notice);
    // It stays over the title that follows the logo, and holds it: the title's own touches go nowhere.
    stage.wait(10);
    ASSERT_TRUE(isShowing<SplashScene>());
    EXPECT_EQ(tests::profileNotice(), notice);
    stage.screenshot("startup-unreadable-profile");
    // A touch that got through to the title could change the scene or raise a toast, so both are
    // checked after a second.
    stage.tap(visibleCenter() + Vec2{0, -330});
    stage.wait(1);
    EXPECT_TRUE(isShowing<SplashScene>());
    EXPECT_THAT(host::Toast::showing(), testing::IsEmpty());
    tests::closeProfileNotice(stage);

    std::stringstream kept;
    // The unreadable file must survive under its new name, byte for byte.
    kept << std::ifstream(file.string() + ".unreadable-1").rdbuf();
    EXPECT_EQ(kept.str(), "the notes of somebody else");
    // Loading once more must not bring the notice back.
    UserData::getInstance()->loadData();
    stage.step();
    EXPECT_EQ(tests::profileNotice(), "");
}

TEST(StartUp, TheBackgroundHoldsFramesAndMusicAndSavesNothing) {
    const Sandbox sandbox;
    sandbox.writeFile("music/tune.mp3", "silence");
    tests::Stage stage;
    Application& application = launch();
    UserData& profile = sandbox.loadVeteran();
    profile.musicPlay("tune");

    // Watching starts after the launch and the loading, because ElementsAre accepts exactly these
    // two lines in this order.
    const tests::LogWatch log;
    application.didEnterBackground();
    EXPECT_TRUE(Director::instance().areFramesStopped() && Audio::instance().music().paused);
    application.willEnterForeground();
    // With the "or" inside EXPECT_FALSE, both the frames and the music have to be running again.
    EXPECT_FALSE(Director::instance().areFramesStopped() || Audio::instance().music().paused);
    EXPECT_THAT(log.lines(), testing::ElementsAre("analytics: background", "analytics: foreground"));
    EXPECT_FALSE(profile.getGamePause());
    // The veteran was loaded but not saved by the test, so gold found here would have been written
    // on the way to the background or back.
    EXPECT_EQ(Sandbox::savedGold(), -1);
}

}  // namespace

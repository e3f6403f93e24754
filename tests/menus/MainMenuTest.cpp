/*
 * Walks a simulated player through the splash screen and main menu and checks which scene, dialog
 * or tutorial each step leads to. Each test builds its own Player, sets up profile or server
 * state, enters a scene, acts, and then looks at what the player sees or what the profile holds.
 * Server state has to be in place before the menu is entered, as that is what the greeting is
 * tested against. The last suite repeats one test for several keys.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "host/device/Toast.h"
#include "platform/AndroidInterface.h"
#include "scene/LoadScene.h"
#include "scene/MainMenuScene.h"
#include "scene/SplashScene.h"
#include "tests/network/TestServer.h"
#include "tests/player/Player.h"
#include "tests/support/Loopback.h"
#include "ui/battle/Guider.h"
#include "ui/dialogs/UIChaozhiLayer.h"
#include "ui/dialogs/UIContactUsLayer.h"
#include "ui/dialogs/UINoticeLayer.h"
#include "ui/dialogs/UISettingLayer.h"
#include "ui/dialogs/UISignLayer.h"

namespace tests {
using namespace zorvanta;
namespace {

/// Has a server, which then goes away, say how often the offer opens.
void receivePopCode(int code) {
    // The server lives only as long as this function, while the host setting stays behind. The
    // reply must therefore be delivered before the return; later requests fail at once unless a
    // TestServer takes over the address.
    ScriptedServer server;
    server.replyWith(format(R"({"list":[{"key":"Zorvanta_recommend_E","value":"%d"}]})", code));
    AndroidInterface::getInstance()->setServerHost(ownLoopbackAddress());
    AndroidInterface::getInstance()->getControlKeysRequest();
    deliverReplies();
}

TEST(Splash, WaitsForOneFinishedTapAnywhere) {
    Player player;
    player.goTo<SplashScene>();
    // A finger held down for five seconds is not yet a tap, so the splash screen has to stay.
    player.press({5, 790});
    player.wait(5);
    ASSERT_FALSE(player.sees<MainMenuScene>());
    player.release({5, 790});
    // The release may already have started the change of scene, so this further tap must not play
    // the welcome sound a second time.
    player.tap(visibleCenter());
    player.waitFor<MainMenuScene>();
    EXPECT_EQ(Audio::instance().timesPlayed("music/sfx_welcome.mp3"), 1);
    EXPECT_EQ(Audio::instance().music().path, "music/music_bg.mp3");
}

TEST(MainMenu, AModeOpensOnlyPastItsGate) {
    struct Case {
        const char* button;
        int level;
        GameMode mode;
        const char* refusal;
    };
    // The level has to exceed the gate: Button_Boss is refused at 3 and opens at 4, Button_Endless
    // is refused at 6 and opens at 7.
    const Case cases[] = {
        {"Button_Start", 1, GameMode::Normal, nullptr},
        {"Button_Rank", 1, GameMode::Endless, nullptr},
        {"Button_Boss", 3, GameMode::Ladder, "Unlock after level 3"},
        {"Button_Boss", 4, GameMode::Boss, nullptr},
        {"Button_Endless", 6, GameMode::Ladder, "Unlock after level 6"},
        {"Button_Endless", 7, GameMode::Endless, nullptr},
    };
    Player player;
    for (const Case& c : cases) {
        SCOPED_TRACE(format("%s at level %d", c.button, c.level));
        player.profile().setCurrLevel(c.level);
        // No button in the table selects Ladder, so finding it unchanged afterwards proves that a
        // refused button left the mode alone.
        player.profile().setGameMode(GameMode::Ladder);
        player.goTo<MainMenuScene>();
        player.tap(c.button);
        EXPECT_EQ(player.profile().getGameMode(), c.mode);
        EXPECT_EQ(player.sees<LoadScene>(), !c.refusal);
        if (c.refusal) {
            EXPECT_THAT(host::Toast::showing(), testing::Contains(c.refusal));
        }
    }
}

TEST(MainMenu, GreetsWithTheOfferThenTheSignInThenTheNoticeAndLaterWithTheOfferAlone) {
    Player player;
    // The scripted server has to be gone before TestServer listens on the same address, so these
    // two lines cannot swap places.
    receivePopCode(2);
    const TestServer server;
    player.profile().setTodayByString("2014-10-25-");
    player.goTo<MainMenuScene>();
    player.waitFor<UIChaozhiLayer>();
    // Gives the sign-in time to appear if it did not wait for the offer to be closed.
    player.wait(1);
    EXPECT_FALSE(player.sees<UISignLayer>());
    player.tap("Button_back");
    player.waitFor<UISignLayer>();
    player.tap("Button_Sign");
    EXPECT_FALSE(player.sees<UINoticeLayer>());
    player.tap("Button_Close");
    player.waitFor<UINoticeLayer>();

    // On the second visit only the offer is closed; two seconds later neither sign-in nor notice
    // may have followed it.
    player.goTo<MainMenuScene>();
    player.tap("Button_back");
    player.wait(2);
    EXPECT_FALSE(player.sees<Dialog>());
}

TEST(MainMenu, PopCodeOneOffersOnEveryFifthVisit) {
    Player player;
    receivePopCode(1);
    std::vector<int> offered;
    // Seven visits are enough to see the interval: the offer comes at 1 and again at 1 + 5 = 6,
    // and stays away in between and at 7.
    for (int visit = 1; visit <= 7; ++visit) {
        player.goTo<MainMenuScene>();
        if (player.sees<UIChaozhiLayer>()) offered.push_back(visit);
    }
    EXPECT_THAT(offered, testing::ElementsAre(1, 6));
}

TEST(MainMenu, ANewcomerGetsTheTutorialAndNoPopUp) {
    Player player(newcomer());
    // This code brings the offer to other players, so its absence below is due to the newcomer and
    // not to a missing code.
    receivePopCode(2);
    player.goTo<MainMenuScene>();
    player.wait(2);
    EXPECT_FALSE(player.sees<Dialog>());
    player.tap(player.waitFor<Guider>().getHole().center());
    player.waitFor<LoadScene>();
    EXPECT_EQ(player.profile().getGameMode(), GameMode::Normal);
}

TEST(MainMenu, AReplyThatComesAfterLeavingIsDropped) {
    Player player(veteran(), {.online = true});
    player.step(2);
    player.run(MainMenuScene::createScene());
    // The menu has asked for the date, and goes before the next frame brings the reply.
    Director::instance().clear();
    player.goTo<SplashScene>();
    player.wait(1);
    // Had the late reply still been handled, the profile would now ask for the sign-in.
    EXPECT_FALSE(player.profile().showPopSign());

    // A fresh menu sends its own request, so the dropped reply costs the player nothing.
    player.goTo<MainMenuScene>();
    player.waitFor<UISignLayer>();
}

TEST(MainMenu, TheSmallButtonsOpenTheirDialogs) {
    Player player;
    player.goTo<MainMenuScene>();
    EXPECT_FALSE(player.sees("Button_About"));
    player.tap("Button_Setting");
    player.waitFor<UISettingLayer>();
    player.tap("Button_Close");
    // The next button is tapped only after the closing dialog has left the scene.
    player.waitUntilGone<Dialog>();
    player.tap("Button_ContactUs");
    player.waitFor<UIContactUsLayer>();
    player.tap("Button_Close");
    player.waitUntilGone<Dialog>();
    player.tap("Button_Pack");
    player.waitFor<UIChaozhiLayer>();
}

class MainMenuKey : public testing::TestWithParam<Key> {};

TEST_P(MainMenuKey, EndsTheAppUnlessItIsTheMenuKey) {
    Player player;
    player.goTo<MainMenuScene>();
    player.pressKey(GetParam());
    // Back and Return end the app, while Menu must leave it running.
    EXPECT_EQ(Director::instance().hasEnded(), GetParam() != Key::Menu);
}

INSTANTIATE_TEST_SUITE_P(Keys, MainMenuKey, testing::Values(Key::Back, Key::Return, Key::Menu));

}  // namespace
}  // namespace tests

/*
 * Drives the hangar screen by its buttons and checks where they lead, which dialogs open and which
 * hints show. A test makes a player with a chosen profile, goes to the hangar, taps by widget name
 * and waits for the next screen or for a dialog to go. The offer of free gold is tested through
 * replies of a local server and through credits given directly to the platform interface.
 */
#include "engine/scene/Director.h"
#include "platform/AndroidInterface.h"
#include "scene/BossLevelScene.h"
#include "scene/LevelScene.h"
#include "scene/LoadScene.h"
#include "scene/UpgradeScene1.h"
#include "tests/hangar/Hangar.h"
#include "tests/support/Loopback.h"
#include "ui/dialogs/LuckyLayer.h"
#include "ui/dialogs/UIChaozhiLayer.h"
#include "ui/dialogs/UIContactUsLayer.h"
#include "ui/dialogs/UIEndlessLayer.h"
#include "ui/dialogs/UIRankLayer.h"
#include "ui/dialogs/UIZhanjiUnlockLayer.h"

namespace tests {
namespace {

// A plain function for each screen, so that the table of ways can hold it beside `loads` as the
// same kind of pointer.
template <class Screen>
bool shows(Player& player) {
    return player.sees<Screen>();
}

template <SceneID target>
bool loads(Player& player) {
    // Null while no loading screen is up, so the target is read only after that check.
    const LoadScene* loading = player.find<LoadScene>();
    return loading && loading->getTarget() == target;
}

TEST(Hangar, GoAndBackLeadWhereTheGameModeSays) {
    struct Way {
        GameMode mode;
        const char* button;
        bool (*arrived)(Player&);
    };
    const Way ways[] = {
        {GameMode::Normal, "Button_Go", shows<LevelScene>},
        {GameMode::Boss, "Button_Go", shows<BossLevelScene>},
        {GameMode::Endless, "Button_Go", loads<SceneID::FIGHT>},
        {GameMode::Ladder, "Button_Go", loads<SceneID::FIGHT>},
        {GameMode::Normal, "Button_Back", loads<SceneID::MAIN_MENU>},
        {GameMode::Boss, "Button_Back", loads<SceneID::MAIN_MENU>},
        {GameMode::Endless, "Button_Back", shows<UIEndlessLayer>},
        {GameMode::Ladder, "Button_Back", shows<UIRankLayer>},
    };
    Player player(veteran().withEnergy(5));
    for (const Way& way : ways) {
        SCOPED_TRACE(format("%s in mode %d", way.button, static_cast<int>(way.mode)));
        player.profile().setGameMode(way.mode);
        player.goTo<ReadyScene>();
        player.tap(way.button);
        // Waits until the hangar has gone, so that the check sees where the tap led and the next
        // round starts from a new hangar.
        player.waitUntilGone<ReadyScene>();
        EXPECT_TRUE(way.arrived(player));
    }
    // Four of the ways go on towards a level or a fight, and none of them may spend energy by
    // itself.
    EXPECT_EQ(player.profile().getEneryNum(), 5);
}

TEST(Hangar, GoAndUpgradeWaitForAFighterSwitch) {
    Player player;
    // No fighter repeats the one before it, so from round to round there is a real switch to wait
    // for.
    for (const auto& [button, fighter] :
         {std::pair{"Button_Upgrade", 2}, {"Panel_Touch", 1}, {"Button_Go", 4}}) {
        player.goTo<ReadyScene>();
        chooseFighter(player, fighter);
        player.tap(button);
        // A tap during the switch must be neither obeyed at once nor lost: no scene change yet,
        // but within 0.6 seconds the hangar leaves, with the new fighter already current.
        EXPECT_FALSE(Director::instance().isChangingScene()) << button;
        ASSERT_TRUE(player.sees<ReadyScene>()) << button;

        ASSERT_TRUE(player.waitUntil([&] { return !player.sees<ReadyScene>(); }, kMoment)) << button;
        EXPECT_EQ(player.profile().getCurrHeroId(), fighter);
        player.waitUntilGone<ReadyScene>();
    }
}

TEST(Hangar, BackWinsOverAGoThatIsStillWaiting) {
    Player player;
    player.profile().setGameMode(GameMode::Endless);
    player.goTo<ReadyScene>();
    chooseFighter(player, 2);
    player.tap("Button_Go");
    player.tap("Button_Back");
    // Two seconds are well beyond the 0.6 that a switch takes, so a Go still pending would have
    // shown itself by now.
    player.wait(2);
    EXPECT_TRUE(player.sees<UIEndlessLayer>());
}

TEST(Hangar, ALockedFighterIsShownButOfferedInsteadOfFlown) {
    Player player;
    const ReadyScene& hangar = player.goTo<ReadyScene>();
    chooseFighter(player, 3);
    for (const char* button : {"Button_Go", "Button_Upgrade"}) {
        // Choosing a locked fighter already opens the offer. It is closed before each tap, so the
        // dialog found afterwards comes from the button.
        player.tap("Button_Close");
        player.waitUntilGone<UIZhanjiUnlockLayer>();
        player.tap(button);
        ASSERT_TRUE(player.sees<UIZhanjiUnlockLayer>()) << button;
    }
    EXPECT_EQ(hangar.getPreview().getHeroId(), 3);
}

TEST(Hangar, SideButtonsOpenTheirDialogs) {
    Player player;
    player.goTo<ReadyScene>();
    player.tap("Button_Lucky");
    EXPECT_TRUE(player.sees<LuckyLayer>());
    // Starts from a new hangar, so the first dialog is not in the way of the second button.
    player.goTo<ReadyScene>();
    player.tap("Button_ContactUs");
    EXPECT_TRUE(player.sees<UIContactUsLayer>());
}

TEST(Hangar, HintsFollowWhatTheGoldCanBuy) {
    Player player(veteran().withGold(0));
    player.goTo<ReadyScene>();
    for (const auto& [gold, hint] :
         {std::pair{1001, "Image_upgrade"}, {10001, "Image_weapon"}, {20001, "Image_wingman"}}) {
        // Checks each hint before its gold arrives and one step after: the weapon hint is still
        // absent at 1001 and appears at 10001.
        EXPECT_FALSE(player.sees(hint)) << hint;
        player.profile().setOwnGolds(gold);
        player.step();
        EXPECT_TRUE(player.sees(hint)) << hint;
    }
}

/// The parameter is the visible height.
class HangarArrival : public testing::TestWithParam<float> {};
INSTANTIATE_TEST_SUITE_P(Heights, HangarArrival, testing::Values(720.0f, 800.0f, 1067.0f));

TEST_P(HangarArrival, AnUpgradeThatTheGoldCanBuyIsHintedAtOnce) {
    Player player(veteran().withGold(1001), {.height = GetParam()});
    player.goTo<ReadyScene>();
    // No step comes between arrival and this check, so the hint must not need a frame or a change
    // of gold to appear.
    EXPECT_TRUE(player.sees("Image_upgrade"));
    EXPECT_FALSE(player.sees("Image_weapon") || player.sees("Image_wingman"));
    player.screenshot(format("hangar/arrival-%.0f", GetParam()));
}

TEST(Hangar, TheWeaponListOpensOnEveryEntryWhenAskedFor) {
    Player player;
    player.run(ReadyScene::createSceneWithPopWeaponOn());
    EXPECT_EQ(player.waitFor<UIReadyPopLayer>().getPopType(), UIReadyPopLayer::POP_WEAPON);
    player.tap("Button_Close");
    player.waitUntilGone<UIReadyPopLayer>();
    player.tap("Button_Upgrade");
    player.waitFor<UpgradeScene1>();
    // Nobody taps the weapon button here: coming back from the upgrade screen must open the list
    // again by itself.
    player.tap("Button_Back");
    player.waitFor<UIReadyPopLayer>();
}

TEST(FreeGold, OpensByItselfAsOftenAsTheServerSays) {
    Player player;
    ScriptedServer server;
    AndroidInterface::getInstance()->setServerHost(ownLoopbackAddress());
    // Has the server send the code, then enters the hangar `entries` times and returns the
    // entries, counted from 1, at which the offer was up.
    const auto entriesWithOffer = [&](int popCode, int entries) {
        server.replyWith(format(R"({"list":[{"key":"Zorvanta_recommend_E","value":"%d"}]})", popCode));
        AndroidInterface::getInstance()->getControlKeysRequest();
        // The code must have arrived before the first entry, or that entry would still follow the
        // old one.
        deliverReplies();
        std::vector<int> offered;
        for (int entry = 1; entry <= entries; ++entry) {
            player.goTo<ReadyScene>();
            if (player.sees<UIChaozhiLayer>()) offered.push_back(entry);
        }
        return offered;
    };
    // Code 1 offers on the first entry and on every fifth after it, code 2 on each entry, code 0
    // on none.
    EXPECT_EQ(entriesWithOffer(1, 11), (std::vector{1, 6, 11}));
    EXPECT_EQ(entriesWithOffer(2, 2), (std::vector{1, 2}));
    EXPECT_EQ(entriesWithOffer(0, 5), std::vector<int>{});
}

TEST(FreeGold, TellsItsOpenerOfOneCreditAndOfClosing) {
    Player player;
    int calls = 0;
    UIChaozhiLayer::open(player.goTo<ReadyScene>(), [&] { ++calls; });
    player.tap("Image_freegold");
    AndroidInterface::getInstance()->addMoneyWithTayjoy(50);
    AndroidInterface::getInstance()->addMoneyWithTayjoy(50);
    // Two credits after one tap make one call; the second still adds its gold.
    EXPECT_EQ(calls, 1);

    player.tap("Image_freegold");
    player.tap("Button_back");
    player.waitUntilGone<UIChaozhiLayer>();
    // Closing makes the second call, although the offer was tapped again and no credit came.
    EXPECT_EQ(calls, 2);

    player.step();
    AndroidInterface::getInstance()->addMoneyWithTayjoy(25);
    player.step();
    EXPECT_EQ(calls, 2) << "a late credit reached a dialog that is gone";
    // The late credit calls nobody but is not lost: 50 + 50 + 25 = 125.
    EXPECT_EQ(purse(player), "125");
}

}  // namespace
}  // namespace tests

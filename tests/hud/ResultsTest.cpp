/*
 * Runs the screens that follow a battle: stars, gold, level progress, prize cards, the tutorial
 * and the uploaded score. Finisher writes the outcome of a battle into the profile, builds the
 * screen from it and waits until the screen is ready for input. One Finisher often plays several
 * battles in a row, so stars, levels and gold carry over from one win to the next and the order of
 * the cases matters. Prize cards are checked both by their pictures and by the data that
 * generateResults() deals.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "host/device/Toast.h"
#include "scene/LoadScene.h"
#include "scene/UpgradeScene1.h"
#include "tests/network/TestServer.h"
#include "tests/player/Player.h"
#include "ui/battle/CardDeal.h"
#include "ui/battle/Guider.h"
#include "ui/battle/RewardCard.h"
#include "ui/battle/RewardLayer.h"
#include "ui/battle/UIGameOverLayer.h"
#include "ui/battle/UIWinLayer.h"

namespace tests {
namespace {

using namespace zorvanta;

// Both star tables use these goals for levels 1 and 2, so the same time and score earn the same
// stars in either mode.
constexpr char kGoals[] = R"(<Star id="1" time="59" score="9877"/><Star id="2" time="59" score="9877"/>)";

/// A player whose battle has just ended.
struct Finisher : Player {
    explicit Finisher(const Profile& who = veteran(), bool online = false, float height = 800)
        : Player(who.withGold(0), {.height = height,
                                   .online = online,
                                   .tables = {{"LevelStars", kGoals}, {"BossLevelStars", kGoals}}}) {}

    /// Returns when the screen waits for the player.
    void win(GameMode mode, int level, float time = 30, int score = 9877) {
        // The chosen level is kept separately for each mode, so setting a boss level leaves the
        // chosen normal level as it was.
        mode == GameMode::Boss ? profile().setClickBossLevel(level) : profile().setClickLevel(level);
        profile().battleTime = time;
        finish<UIWinLayer>(mode, score);
    }

    template <class Screen>
    void finish(GameMode mode, int score) {
        // The mode and score have to be in the profile before the screen is created, because that
        // is where it takes them from.
        profile().setGameMode(mode);
        profile().battleScore = score;
        run(Scene::holding(Screen::create()));
        // The prize cards may cover the continue button, so either sight means that the screen has
        // finished its opening.
        expect([this] { return sees("Button_continue") || sees<RewardLayer>(); }, "the results");
    }

    /// Waits for the lesson to reach that step and ask for a tap, and taps its hole.
    void tapHole(GuideMark place) {
        // Both conditions are needed: the step may already be right while the guide still refuses
        // touches.
        expect([&] { return profile().getGuideMark() == place && Guider::getInstance()->isTouchEnabled(); },
               "the hand");
        tap(Guider::getInstance()->getHole().center());
    }

    std::string figureIn(const char* panel, const char* label) {
        // The same label name occurs in several panels, so the search has to start from the panel.
        return find(panel)->find<Label>(label)->getText();
    }
};

TEST(WinScreen, StarsAreEarnedByTimeAndScoreAndTheScorePaysGold) {
    Finisher player;
    // Winning gives one star, and time and score may add one each. A time of 59.9 counts as 59 and
    // meets the goal, while 60 misses it. The gold fits the score divided by 9.877 with the
    // fraction cut off: 9876 gives 999 and 9877 gives 1000.
    const struct {
        float time;
        int score, stars, gold;
    } cases[] = {{60, 0, 1, 0}, {59.9f, 9876, 2, 999}, {60, 9877, 2, 1000}, {59.9f, 9877, 3, 1000}};
    int purse = 0;
    for (const auto& [time, score, stars, gold] : cases) {
        player.win(GameMode::Normal, 2, time, score);
        EXPECT_EQ(player.profile().getLevelStar(2), stars);
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(player.sees(format("Image_Star%d", n)), n <= stars);
        EXPECT_EQ(player.read("AtlasLabel_Gold"), std::to_string(gold));
        // The expected total grows inside the comparison, which evaluates its arguments once.
        EXPECT_EQ(player.savedGold(), purse += gold);
    }
    EXPECT_EQ(player.read("Label_Time"), "seconds: 59");
}

TEST(WinScreen, OnlyTheHighestLevelOpensTheNext) {
    Finisher player;
    player.profile().setCurrLevel(2);
    player.profile().setCurrBossLevel(1);
    // Replaying a level below the current one must not move progress.
    player.win(GameMode::Normal, 1);
    EXPECT_EQ(player.profile().currLevel(), 2);
    player.win(GameMode::Normal, 2);
    player.win(GameMode::Boss, 1);
    EXPECT_EQ(player.profile().currLevel(), 3);
    EXPECT_EQ(player.profile().currBossLevel(), 2);
    // The default time of 30 and score of 9877 meet both goals, hence three stars.
    EXPECT_EQ(player.profile().getBossLevelStar(1), 3);
}

TEST(WinScreen, CardsComeForAFirstPerfectWinAndWhileLevelOneIsChosen) {
    Finisher player;
    // The order matters. Level 2 gives nothing for 99 seconds, cards for its first three-star win
    // and nothing for the repeat, and the boss level does the same on its own account. Normal
    // level 1 gives cards even for a slow win. The last boss win is slow too but still gets them,
    // because the chosen normal level has stayed at 1.
    const struct {
        GameMode mode;
        int level;
        float time;
        bool cards;
    } wins[] = {{GameMode::Normal, 2, 99, false}, {GameMode::Normal, 2, 30, true},
                {GameMode::Normal, 2, 30, false}, {GameMode::Boss, 2, 30, true},
                {GameMode::Boss, 2, 30, false},   {GameMode::Normal, 1, 99, true},
                {GameMode::Boss, 2, 99, true}};
    for (const auto& win : wins) {
        player.win(win.mode, win.level, win.time);
        EXPECT_EQ(player.sees<RewardLayer>(), win.cards) << "win " << &win - wins;
    }
}

TEST(WinScreen, ThePickedCardIsPaidOnceHoweverSoonTheCardsAreClosed) {
    Finisher player;
    // Before the prize is due, as it falls due, while it is held up, and after it has been cleared away.
    for (const float patience : {0.0f, 0.25f, 1.0f, 4.0f}) {
        SCOPED_TRACE(patience);
        player.win(GameMode::Normal, 1);
        // Taken after the win has paid its own gold, so the later difference is the prize alone.
        const int before = player.savedGold();
        player.tap("Image_2");
        // A second card is tapped after the pick and must not add another prize.
        player.tap(*player.find("Image_5"));
        player.expect([&] { return player.sees("Button_Close"); }, "the close button");
        // The label starts with a sign in front of the number, which has to be dropped before the
        // conversion.
        const int prize = std::stoi(player.read("AtlasLabel_Prize").substr(1));

        player.wait(patience);
        if (patience == 1) player.screenshot("hud/reward-cards");
        // Remembered as a position, because the button may be gone by the second tap.
        const Vec2 close = player.find("Button_Close")->worldPosition();
        for (int taps = 0; taps < 2; ++taps) player.tap(close);
        EXPECT_TRUE(player.sees("Button_continue"));
        // If the cards are closed before the prize has been held up, a toast has to tell the
        // player what was won.
        if (patience < 1) {
            EXPECT_THAT(host::Toast::showing(), testing::Contains(format("Acquire gold coins x%d", prize)));
        }
        // Leaves time for a delayed payment to arrive, so that a prize paid twice would show in
        // the saved gold.
        player.wait(5);
        EXPECT_EQ(player.savedGold(), before + prize);
        EXPECT_FALSE(player.sees<RewardLayer>());
    }
    player.tap("Button_continue");
    EXPECT_EQ(player.waitFor<LoadScene>().getTarget(), SceneID::READY);
}

/// The number of the card picture that the widget shows, or 0 for any other picture.
int cardPicture(const ImageView& widget) {
    const SpriteFrame* frame = widget.getFrame();
    for (int number = 1; number < 40; ++number) {
        // Asks the cache without loading anything: a picture that is not in it cannot be the one
        // shown. Textures are compared by identity, so the widget must use the cached object
        // itself.
        const Texture* picture = TextureCache::instance().find(format("ui/GameUi1/fanpai%d.png", number));
        if (picture && frame && frame->texture() == picture) return number;
    }
    return 0;
}

/// The parameter is the visible height.
class CardFaces : public testing::TestWithParam<float> {};
INSTANTIATE_TEST_SUITE_P(Heights, CardFaces, testing::Values(720.0f, 800.0f, 1067.0f));

TEST_P(CardFaces, EveryPrizeOfTheDealIsDrawnAndNamedAsItself) {
    // With wingmen 3 and 2 owned, the wingman card offers wingman 1.
    Finisher player(veteran().withWingman(3).withWingman(2), false, GetParam());
    player.win(GameMode::Normal, 1);
    player.tap("Image_2");
    player.expect([&] { return player.sees("Button_Close"); }, "the close button");
    player.wait(3);  // Until the prize that was held up has gone.
    player.screenshot(format("hud/reward-cards-%.0f", GetParam()));

    // A multiset ignores where the deal put each prize but still counts equal pairs, which the two
    // other heaps of gold need.
    std::multiset<std::pair<int, int>> looks;
    for (int card = 1; card <= kCardCount; ++card) {
        looks.emplace(cardPicture(*player.find<ImageView>(format("Image_%dc", card))),
                      cardPicture(*player.find<ImageView>(format("Image_%dname", card))));
    }
    // Icon and name, numbered as in assets/art/pictures.txt: the picked gold (23, 18), two other heaps of
    // gold (10, 18), fighter 3 (11, 15), weapon 5 (8, 16) and wingman 1 (24, 34).
    EXPECT_THAT(looks, testing::UnorderedElementsAre(std::pair(23, 18), std::pair(10, 18), std::pair(10, 18),
                                                     std::pair(11, 15), std::pair(8, 16), std::pair(24, 34)));
}

TEST(WinScreen, EquipmentWithoutALookKeepsTheLayoutsPicturesRatherThanPassForGold) {
    Finisher player;
    player.win(GameMode::Normal, 1);
    Widget& cards = *player.find<RewardLayer>()->root();
    const ImageView& icon = *cards.find<ImageView>("Image_1c");
    const ImageView& name = *cards.find<ImageView>("Image_1name");
    // The layout's own textures must be noted before fill() gets a chance to replace them.
    const Texture* layoutIcon = icon.getFrame()->texture();
    const Texture* layoutName = name.getFrame()->texture();

    // RewardCard counts from 0 while the widget names count from 1, so card 0 fills Image_1c and
    // Image_1name.
    RewardCard(cards, 0).fill({.kind = CardData::Kind::Wingman, .id = 5, .count = 1}, false);
    EXPECT_NE(cardPicture(icon), 10) << "the gold chest";
    EXPECT_NE(cardPicture(name), 18) << "the word gold";
    EXPECT_EQ(icon.getFrame()->texture(), layoutIcon);
    EXPECT_EQ(name.getFrame()->texture(), layoutName);
}

TEST(WinScreen, TheTutorialLeadsToTheUpgradeScreenAndBackInPlaceOfTheCards) {
    Finisher player(newcomer().atGuideMark(GuideMark::NukeUsed));
    player.win(GameMode::Normal, 1);
    // Level 1 would normally bring out the cards; during the tutorial the guide takes their place.
    EXPECT_FALSE(player.sees<RewardLayer>());
    EXPECT_EQ(player.profile().getGuideMark(), GuideMark::WinUpgrade);
    EXPECT_EQ(player.waitFor<Guider>().getHole(), player.find("Button_upgrade")->worldBounds());

    // The four taps open the upgrade screen, buy the fighter's upgrade, return to the results and
    // continue. Each waits for its own step, so a skipped or repeated step fails here.
    for (GuideMark place :
         {GuideMark::WinUpgrade, GuideMark::UpgradePlane, GuideMark::UpgradeDone, GuideMark::WinContinue})
        player.tapHole(place);
    player.waitFor<LoadScene>();
}

TEST(WinScreen, TheUpgradeHintGoesWhenTheGoldIsSpent) {
    Finisher player;
    player.profile().calculateUpgradeValues();
    // At 99 seconds on level 2 no cards cover the screen, and the default score pays 1000 gold,
    // the price of the fighter's first upgrade.
    player.win(GameMode::Normal, 2, 99);
    EXPECT_TRUE(player.sees("Image_upgrade"));
    player.tap("Button_upgrade");
    player.waitFor<UpgradeScene1>();
    // Empties the purse without buying, so the hint can only go because the results screen looks
    // at the gold again on return.
    player.profile().setOwnGolds(0);
    player.tap("Button_Back");
    player.waitFor<UIWinLayer>();
    EXPECT_FALSE(player.sees("Image_upgrade"));
}

// The lesson's return, too, may leave nothing that the gold can buy.
TEST(WinScreen, BackFromTheLessonsUpgradeTheHintShowsWhatTheGoldCanStillBuy) {
    Finisher player(newcomer().atGuideMark(GuideMark::NukeUsed));
    player.profile().calculateUpgradeValues();
    player.win(GameMode::Normal, 1);
    player.expect([&] { return player.sees("Image_upgrade"); }, "the upgrade hint");
    player.tapHole(GuideMark::WinUpgrade);
    player.tapHole(GuideMark::UpgradePlane);
    // Done while the upgrade screen is still open, so that the return finds an empty purse.
    player.profile().setOwnGolds(0);
    player.tapHole(GuideMark::UpgradeDone);
    // The return takes some frames. Waiting for the last step makes sure that the hint is judged
    // after it.
    player.expect([&] { return player.profile().getGuideMark() == GuideMark::WinContinue; }, "the last step");
    EXPECT_FALSE(player.sees("Image_upgrade"));
}

TEST(CardDeal, ThePickIsAlwaysModestGoldAndTheGrandPrizesLieElsewhere) {
    Finisher player;
    std::set<int> tiers;
    for (int deal = 0; deal < 60; ++deal) {
        player.passTime(1);
        // Runs through every position in turn, so the rule for the picked card is tested for each
        // of them.
        const int picked = deal % kCardCount;
        const auto cards = generateResults(picked);
        const int gold = cards[picked].count;
        EXPECT_EQ(cards[picked].kind, CardData::Kind::Gold);
        EXPECT_TRUE(gold >= 99 && gold <= 3887) << gold;
        // Sorts the gold into tier 0 below 588, tier 1 from 588 and tier 2 from 999; 600, for
        // example, gives 1 + 0 = 1. Over the 60 deals all three tiers must turn up.
        tiers.insert((gold >= 588) + (gold >= 999));
        for (auto kind : {CardData::Kind::Fighter, CardData::Kind::Weapon, CardData::Kind::Wingman}) {
            EXPECT_EQ(std::ranges::count(cards, kind, &CardData::kind), 1);
        }
    }
    EXPECT_EQ(tiers.size(), 3u);
}

TEST(CardDeal, AJackpotStandsInForWhatThePlayerOwns) {
    // Owning fighter 3 and these four weapons turns the fighter and weapon cards into 150000 gold
    // each. No wingman is owned, so that card remains and the count is 2, not 3.
    const Finisher player(veteran().withFighter(3).withWeapon(1).withWeapon(2).withWeapon(3).withWeapon(5));
    EXPECT_EQ(std::ranges::count(generateResults(0), 150000, &CardData::count), 2);
}

TEST(GameOverScreen, UploadsTheScoreAndShowsTheRank) {
    Finisher player(veteran(), /*online=*/true);
    // A rival with 50000 points puts the player's 9877 in second place.
    player.server().addPlayer("Ace", 50000);
    player.finish<UIGameOverLayer>(GameMode::Endless, 9877);
    EXPECT_EQ(player.figureIn("Panel_Highest", "AtlasLabel_Score"), "9877");
    EXPECT_EQ(player.read("AtlasLabel_Rank"), "2");
    player.screenshot("hud/game-over");
    EXPECT_EQ(player.savedProfile().gold, 1000);
    EXPECT_EQ(player.savedProfile().highScore, 9877);
}

TEST(GameOverScreen, GoesOnWithoutAServerAndKeepsAHigherBest) {
    Finisher player;
    // The earlier best is higher than this score, so the screen must keep showing it.
    player.profile().setTempHighestScore(20000);
    player.finish<UIGameOverLayer>(GameMode::Endless, 1000);
    EXPECT_EQ(player.figureIn("Panel_Score", "AtlasLabel_Score"), "1000");
    EXPECT_EQ(player.figureIn("Panel_Highest", "AtlasLabel_Score"), "20000");
    // Without a server there is no rank, and the label shows 0.
    EXPECT_EQ(player.read("AtlasLabel_Rank"), "0");
    player.screenshot("hud/game-over-offline");
    // 1000 points pay 101 gold, by the same rate as a win.
    EXPECT_EQ(player.savedGold(), 101);
    player.tap("Button_continue");
    EXPECT_EQ(player.waitFor<LoadScene>().getTarget(), SceneID::READY);
}

TEST(GameOverScreen, AReplyNeverReachesAScreenThatIsGone) {
    Finisher player(veteran(), /*online=*/true);
    // Set by hand, because finish() would wait for the results, and this test has to leave the
    // screen earlier.
    player.profile().setGameMode(GameMode::Endless);
    player.profile().battleScore = 9877;
    // Whichever frame the screen goes in, no reply may store a rank afterwards.
    for (int frames = 60; frames < 75; ++frames) {
        player.run(Scene::holding(UIGameOverLayer::create()));
        player.step(frames);
        player.run(Scene::create());
        // Serves as a marker after the screen has gone: a late reply that stored a rank within the
        // next five frames would overwrite it.
        player.profile().setTempRank(-1);
        player.step(5);
        EXPECT_EQ(player.profile().getTempRank(), -1) << frames;
    }
}

}  // namespace
}  // namespace tests

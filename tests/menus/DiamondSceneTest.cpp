/*
 * Checks the bonus stage in which diamonds drift past the player's plane: what scores, when the
 * stage ends, how the plane is steered and whether the shipped formations can be collected. The
 * scoring tests overwrite the formation files before they enter the stage, because it reads its
 * layout when it is created.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/Director.h"
#include "scene/DiamondScene.h"
#include "scene/SplashScene.h"
#include "tests/player/Player.h"

namespace tests {
using namespace zorvanta;
namespace {

/// Pushes a bonus stage over some other screen, as a battle does.
DiamondScene& enterBonusStage(Player& player) {
    // The stage is pushed on top of this screen, which gives it something to return to.
    player.goTo<SplashScene>();
    Director::instance().pushScene(DiamondScene::createScene());
    return player.waitFor<DiamondScene>();
}

void replaceFormations(const Player& player, const std::string& placeholders) {
    // Any of the five may be picked, so all get the same content and the result does not depend on
    // the choice.
    for (int number = 1; number <= 5; ++number) {
        player.writeFile(format("ui/DiamondScene/DiamondScene_%d.json", number),
                         R"({"size": [480, 1000], "children": [)" + placeholders + "]}");
    }
}

TEST(DiamondScene, ScoresWhatComesNearThenBrakesAndReturns) {
    Player player;
    // A score left from an earlier visit, which must be gone at the end: the test expects 100, not
    // 1099.
    player.profile().addDiamondSceneScore(999);
    replaceFormations(player, R"({"size": 50, "at": [240, 600]}, {"size": 60, "at": [285, 700]},
                                 {"size": 80, "at": [200, 800]}, {"size": 70, "at": [240, 850]},
                                 {"size": 80, "at": [340, 900]})");
    // Five diamonds are laid out but four are kept, and three of those four score.
    EXPECT_EQ(enterBonusStage(player).getFormation().getChildren().size(), 4U);

    player.wait(4.4f);
    EXPECT_FALSE(player.profile().backFromDiamondScene());
    // Together with the wait before, this places the return between 4.4 and 6.9 seconds after the
    // start.
    player.waitFor<SplashScene>(2.5f);
    EXPECT_TRUE(player.profile().backFromDiamondScene());
    EXPECT_EQ(player.profile().getDiamondSceneScore(), 10 + 30 + 60);
}

TEST(DiamondScene, ALongFrameDoesNotCarryADiamondPastThePlane) {
    Player player;
    replaceFormations(player, R"({"size": 50, "at": [265, 400]})");
    enterBonusStage(player);
    // Steps the director directly, to force frames of a tenth of a second. A check at the end
    // positions alone could miss a diamond that jumps over the plane in one such frame.
    for (int frame = 0; frame < 12; ++frame) Director::instance().step(0.1f);
    EXPECT_EQ(player.profile().getDiamondSceneScore(), 10);
}

TEST(DiamondScene, ThePlaneFollowsADragButStaysOnTheScreen) {
    Player player;
    const Node& hero = enterBonusStage(player).getHero();
    player.drag({100, 500}, {150, 480});
    // The plane moves by the finger's distance, not to its place: (50, -20) takes it from (240,
    // 200) to (290, 180).
    EXPECT_EQ(hero.getPosition(), Vec2(290, 180));
    player.drag({10, 700}, {470, 10});
    // The drag of (460, -690) would lead to (750, -510), so both coordinates are held at their
    // limits.
    EXPECT_EQ(hero.getPosition(), Vec2(450, 30));
}

TEST(DiamondScene, TheFiveFormationsDifferAndAllTheirDiamondsPassWithinReach) {
    Player player;
    std::set<std::size_t> sizes;
    for (int visit = 0; visit < 30; ++visit) {
        const Ref<DiamondScene> stage = DiamondScene::create();
        const Node& formation = stage->getFormation();
        // Formations are told apart by their number of diamonds, so two with equal counts would
        // fail the test even if their layouts differ.
        sizes.insert(formation.getChildren().size());
        // The sides, 30 and 450, match the limits of the plane's position; the top is the
        // formation's full height.
        const Rect reach{30, 800, 420, formation.getContentSize().height - 800};
        for (const Ref<Node>& diamond : formation.getChildren()) {
            ASSERT_TRUE(reach.contains(diamond->getPosition())) << diamond->getPosition().y;
        }
    }
    EXPECT_EQ(sizes.size(), 5U);
}

}  // namespace
}  // namespace tests

/*
 * Paints the front screens one after another at three stage heights and checks that no background
 * stops short of the edges. One player passes through all the screens, and a shared lambda lets
 * each settle, saves its picture and samples it.
 */
#include <gtest/gtest.h>

#include "scene/BossLevelScene.h"
#include "scene/DiamondScene.h"
#include "scene/LevelScene.h"
#include "scene/LoadScene.h"
#include "scene/MainMenuScene.h"
#include "scene/SplashScene.h"
#include "tests/player/Player.h"

namespace tests {
using namespace zorvanta;
namespace {

class FrontScreens : public testing::TestWithParam<int> {};

/// Also leaves a picture of each screen in build/screens.
TEST_P(FrontScreens, ArePaintedIntoEveryCorner) {
    const auto height = static_cast<float>(GetParam());
    Player player(veteran(), {.height = height});
    const auto inspect = [&](const char* name) {
        player.wait(0.5f);
        player.screenshot(format("menus-%s-%d", name, GetParam()));
        // Two opposite corners, one unit inside the edges, suffice to show a gap; at height 720
        // the far one has y = 719.
        for (const Vec2 corner : {Vec2(1, 1), Vec2(Stage::kWidth - 1, height - 1)}) {
            EXPECT_NE(player.colorAt(corner), kBlack) << name;
        }
    };
    player.goTo<SplashScene>();
    inspect("splash");
    player.goTo<MainMenuScene>();
    inspect("menu");
    player.goTo<LevelScene>();
    inspect("levels");
    player.goTo<BossLevelScene>();
    inspect("bosses");
    player.goTo<DiamondScene>();
    // Together with the wait inside the lambda, this screen gets two seconds before it is sampled.
    player.wait(1.5f);
    inspect("diamonds");
    player.goTo<LoadScene>(SceneID::READY);
    inspect("loading");
}

INSTANTIATE_TEST_SUITE_P(Heights, FrontScreens, testing::Values(720, 800, 1067));

}  // namespace
}  // namespace tests

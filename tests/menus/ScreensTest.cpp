#include <gtest/gtest.h>

#include "scene/BossLevelScene.h"
#include "scene/LevelScene.h"
#include "scene/LoadScene.h"
#include "scene/MainMenuScene.h"
#include "scene/SplashScene.h"
#include "tests/player/Player.h"

namespace {
using namespace zorvanta;
using namespace tests;

class FrontScreens : public testing::TestWithParam<int> {};

TEST_P(FrontScreens, Show) {
    Player player(veteran(), {.height = static_cast<float>(GetParam())});
    const auto shoot = [&](const char* name) {
        player.wait(0.3f);
        player.screenshot(format("menus-%s-%d", name, GetParam()));
    };
    player.goTo<SplashScene>();
    shoot("splash");
    player.goTo<MainMenuScene>();
    shoot("menu");
    player.goTo<LoadScene>(SceneID::MAIN_MENU);
    shoot("loading");
}

INSTANTIATE_TEST_SUITE_P(Heights, FrontScreens, testing::Values(720, 800, 1067));

}  // namespace

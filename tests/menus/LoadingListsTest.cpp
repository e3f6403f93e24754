// A numbered name says nothing of its picture, so only this shows that a list loads what is needed.
#include <gtest/gtest.h>

#include "engine/render/TextureCache.h"
#include "scene/LevelScene.h"
#include "scene/LoadingLists.h"
#include "scene/MainMenuScene.h"
#include "scene/ReadyScene.h"
#include "scene/UpgradeScene1.h"
#include "tests/player/Player.h"

namespace tests {
using namespace zorvanta;
namespace {

/// Every image must have been loaded by the screens built so far, or by one of these layouts.
void expectEveryImageInUse(SceneID target, std::initializer_list<const char*> dialogs) {
    for (const char* dialog : dialogs) loadGameLayout(dialog);
    for (const std::string& image : loadingListFor(target).images) {
        EXPECT_TRUE(TextureCache::instance().find(image)) << image << " is loaded, but never shown";
    }
}

TEST(LoadingLists, TheMenusImagesAreAllShown) {
    Player player;
    player.goTo<MainMenuScene>();
    LoadScene::create(SceneID::READY);
    expectEveryImageInUse(SceneID::MAIN_MENU, {"SettingLayer", "SignLayer", "NoticeLayer", "ContactUsLayer",
                                               "ServiceLayer", "ChaozhiLayer"});
}

TEST(LoadingLists, TheHangarsImagesAreAllShown) {
    Player player;
    player.goTo<ReadyScene>();
    UpgradeScene1::create();
    LevelScene::create();
    expectEveryImageInUse(SceneID::READY, {"ReadyPopLayer", "ReadyPopItem", "LuckyLayer"});
}

TEST(LoadingLists, TheBattlesImagesAreAllShown) {
    const Player player;
    expectEveryImageInUse(SceneID::FIGHT, {"PauseLayer", "Resurrection", "Fightguide", "Guidetalk",
                                           "WinLayer", "GameOverLayer", "RewardLayer", "GoldItem"});
}

}  // namespace
}  // namespace tests

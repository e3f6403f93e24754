/*
 * Checks the loading screen between two scenes: its progress count, the scene it hands over to,
 * the battle data it reads and the assets it releases. Each test sets the profile's mode or levels
 * first, since the screen takes its decisions from them, and then goes to LoadScene with a target.
 * The results are read from the shared texture, armature, audio and level data stores.
 */
#include <gmock/gmock.h>

#include "data/DataCenter.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Label.h"
#include "scene/FightScene.h"
#include "scene/LoadingLists.h"
#include "scene/MainMenuScene.h"
#include "scene/ReadyScene.h"
#include "scene/SplashScene.h"
#include "tests/player/Player.h"
#include "ui/dialogs/UIEndlessLayer.h"

namespace tests {
using namespace zorvanta;
namespace {

/// A wave table with one enemy, which is known by its armature.
std::string waveOf(const std::string& armature) {
    // Apart from the armature, the values are fixed. The name is pasted into the attribute as it
    // is, so it must not contain quotes or other XML markup.
    return R"(<Wave waveId="1" isMain="1" interval="60" hp="1" collisionSelfDamage="0" collisionDamage="0" score="0"
                    moveType="1" moveParams="1,1000" fallItems="0" launcherPos="0" launcherIds="0"
                    angarLauncherPos="0" angarLauncherIds="0" deathAniName="baozha1" aniName=")" +
           armature + R"("/>)";
}

TEST(Loading, CountsUpToAHundredWithEveryListedFileLoadedThenFadesToTheMenu) {
    Player player;
    player.goTo<LoadScene>(SceneID::MAIN_MENU);
    // The reference keeps the label alive while the loading screen gives way to the next scene.
    const Ref<Label> progress = player.findAll<Label>().front();
    std::vector<int> shown;
    // The condition also records: each time it is tried, the number on the label is added to
    // shown. stoi stops at the first character that is not a digit, so "100./" reads as 100.
    player.expect([&] { return shown.emplace_back(std::stoi(progress->getText())) == 100; },
                  "a hundred percent");
    EXPECT_EQ(progress->getText(), "100./");

    const LoadingList& list = loadingListFor(SceneID::MAIN_MENU);
    // The count may stand still but must never go back.
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    // Fewer readings than images would mean that several were requested in one frame.
    EXPECT_GE(shown.size(), list.images.size()) << "one request a frame";
    for (const std::string& image : list.images) EXPECT_TRUE(TextureCache::instance().find(image)) << image;
    player.waitFor<MainMenuScene>();
}

TEST(Loading, TheFrontScreenGoesByTheGameModeAndStartsTheMenuMusic) {
    Player player;
    // The target is READY in both halves of the test, so the game mode alone decides which screen
    // follows.
    player.profile().setGameMode(GameMode::Endless);
    player.goTo<LoadScene>(SceneID::READY);
    player.waitFor<UIEndlessLayer>();
    EXPECT_EQ(Audio::instance().music().path, "music/music_bg.mp3");

    player.profile().setGameMode(GameMode::Boss);
    player.goTo<LoadScene>(SceneID::READY);
    player.waitFor<ReadyScene>();
}

TEST(Loading, ABattleGetsTheWavesOfItsModeAndTheirArmatures) {
    // Each file has one wave with an armature of its own, so a wave taken from the wrong file
    // shows up by name.
    Player player(veteran(), {.tables = {{"levels/Level7", waveOf("wasp")},
                                         {"bossLevels/Level2", waveOf("manta")},
                                         {"endlessLevels/Level1", waveOf("dart")},
                                         {"endlessLevels/Level2", waveOf("gnat")},
                                         {"endlessLevels/Level3", waveOf("mine")}}});
    // Both levels are set before the loop and stay set, so a battle that looked at the wrong one
    // for its mode would be noticed.
    player.profile().setClickLevel(7);
    player.profile().setClickBossLevel(2);
    const std::pair<GameMode, std::vector<std::string>> cases[] = {
        {GameMode::Normal, {"wasp"}},
        {GameMode::Boss, {"manta"}},
        {GameMode::Endless, {"dart", "gnat", "mine"}}};

    for (const auto& [mode, enemies] : cases) {
        player.profile().setGameMode(mode);
        player.goTo<LoadScene>(SceneID::FIGHT);
        player.waitFor<FightScene>();
        // One wave per file makes the size the number of files read: one for a campaign or boss
        // level, three for endless. It also shows that the waves of the case before are gone.
        EXPECT_EQ(DataCenter::getInstance()->getLevelData().size(), enemies.size());
        for (const std::string& enemy : enemies)
            EXPECT_TRUE(ArmatureDataManager::instance().find(enemy)) << enemy;
    }
}

TEST(Loading, DropsTheArmaturesAndTexturesOfTheScreenBefore) {
    Player player;
    // Looks up one armature and two textures afresh at each call, without holding on to them, as a
    // kept reference might keep an asset loaded.
    const auto kept = [] {
        return std::array<bool, 3>{ArmatureDataManager::instance().find("qidongyemian") != nullptr,
                                   TextureCache::instance().find("animates/qidongyemian0.png") != nullptr,
                                   TextureCache::instance().find("ui/title-sky.jpg") != nullptr};
    };
    player.goTo<SplashScene>();
    // Proves that the three were loaded at all; otherwise their absence below would mean nothing.
    EXPECT_THAT(kept(), testing::Each(true));
    player.goTo<LoadScene>(SceneID::MAIN_MENU);
    // Two frames are all the loading screen gets to let go of them.
    player.step(2);
    EXPECT_THAT(kept(), testing::Each(false));
}

}  // namespace
}  // namespace tests

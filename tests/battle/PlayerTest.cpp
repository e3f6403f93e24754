/*
 * Checks the test player itself: what is asked of the profile and the device must show up in the
 * saved file, in the running game and on the screen.
 */
#include "tests/player/Player.h"

#include <gtest/gtest.h>

#include "scene/LogoScene.h"

namespace tests {
using namespace zorvanta;

TEST(Player, LaunchesTheGameWithTheProfileAndScreenAskedFor) {
    Player player(veteran().withGold(70).withFighter(3).withWingman(2).withWeapon(5).withUpgrades(2),
                  {.height = 1067, .online = true});

    EXPECT_TRUE(player.sees<LogoScene>());
    EXPECT_EQ(visibleSize().height, 1067);
    const SavedProfile saved = player.savedProfile();
    EXPECT_EQ(std::tie(saved.gold, saved.fighter, saved.wingman, saved.weapon), std::tuple(70, 3, 2, 5));
    EXPECT_TRUE(player.profile().isBoughtHero(3));
    EXPECT_EQ(player.profile().getUserUpgradeLevel(UpgradeType::Bomb), 2);
    EXPECT_FALSE(player.profile().isGetTodayDailyAward()) << "the server's date has arrived";
    // Reading a label that does not exist throws, so a misspelt name cannot pass as an empty text.
    EXPECT_THROW(player.read("Label_Missing"), std::runtime_error);
}

}  // namespace tests

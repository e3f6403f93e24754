#include <gmock/gmock.h>

#include <iostream>

#include "Roads.h"
#include "scene/ReadyScene.h"
#include "tests/player/Autopilot.h"
#include "ui/battle/Guider.h"

namespace tests {
namespace {

using namespace zorvanta;

/// Waits for the step, and taps the middle of its hole.
void follow(Player& player, GuideMark step) {
    const auto isWaiting = [&] {
        const Guider* guider = player.find<Guider>();
        return player.profile().getGuideMark() == step && guider && guider->isTouchEnabled();
    };
    player.expect(isWaiting, format("step %d of the tutorial", static_cast<int>(step)));
    EXPECT_EQ(player.savedProfile().guideMark, -1) << "half a tutorial must not be saved";
    player.screenshot(format("tutorial/%.0f-%02d", visibleSize().height, static_cast<int>(step)));
    player.tap(player.find<Guider>()->getHole().center());
}

void playTutorial(const Device& device) {
    using enum GuideMark;
    Player player(newcomer(), device);
    launchToMainMenu(player);
    for (const GuideMark step : {MainMenuStart, ReadyGo, LevelStart}) follow(player, step);

    const BattleReport report = Autopilot(player).play();
    ASSERT_TRUE(report.won()) << report;

    for (const GuideMark step : {WinUpgrade, UpgradePlane, UpgradeDone, WinContinue, ReadyWingman,
                                 WingmanUnlock, WingmanClose, WeaponTip}) {
        follow(player, step);
    }
    EXPECT_TRUE(player.profile().isGuideFinished());
    EXPECT_FALSE(player.sees<Guider>());
}

/// Ends a child process, whose failures the test framework would keep to itself.
[[noreturn]] void exitWithVerdict() {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result.total_part_count(); ++i) std::cerr << result.GetTestPartResult(i);
    std::_Exit(result.Failed() ? EXIT_FAILURE : EXIT_SUCCESS);
}

class Tutorial : public testing::TestWithParam<float> {};
INSTANTIATE_TEST_SUITE_P(Phones, Tutorial, testing::Values(720, 800, 1067));

TEST_P(Tutorial, LeadsANewcomerThroughItsHolesAndTheNextStartFindsAVeteran) {
    const ScratchDirectory data;
    const Device device{.height = GetParam(), .dataDirectory = data.path()};
    ASSERT_EXIT((playTutorial(device), exitWithVerdict()), testing::ExitedWithCode(EXIT_SUCCESS), "");

    Player player(newcomer(), device);
    const UserData& profile = player.profile();
    EXPECT_TRUE(profile.isGuideFinished());
    EXPECT_GT(profile.getLevelStar(1), 0);
    EXPECT_EQ(profile.getUserUpgradeLevel(UpgradeType::Plane), 1);
    EXPECT_TRUE(profile.isUnlockWingman(1));
    EXPECT_EQ(profile.getCurrWingmanId(), 1);
    EXPECT_EQ(profile.getEneryNum(), UserData::kFullEnergy - 1);

    launchMode(player, "Button_Start");
    player.waitFor<ReadyScene>();
    EXPECT_FALSE(player.sees<Guider>());
}

}  // namespace
}  // namespace tests

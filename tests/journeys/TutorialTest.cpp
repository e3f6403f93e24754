/*
 * Leads a new player through the tutorial and checks at its steps that the lit area shows the
 * control being taught. follow waits for a step, checks it and taps the middle of its hole; the
 * two lessons inside the battle are left to the autopilot. The playthrough runs in a child process
 * that shares just a data directory with the parent. The parent then starts the game again and
 * must find the finished tutorial in what was saved.
 */
#include <gmock/gmock.h>

#include <iostream>

#include "Roads.h"
#include "scene/ReadyScene.h"
#include "tests/player/Autopilot.h"
#include "ui/battle/Guider.h"

namespace tests {
namespace {

using namespace zorvanta;

/// The control that each lesson points at, by name. The one meant is the one under the middle of the hole.
constexpr std::pair<GuideMark, std::string_view> kControls[] = {
    {GuideMark::MainMenuStart, "Button_Start"},  {GuideMark::ReadyGo, "Button_Go"},
    {GuideMark::LevelStart, "Button_Go"},        {GuideMark::UseGuard, "Button_Guard"},
    {GuideMark::UseNuke, "Button_Nuke"},         {GuideMark::WinUpgrade, "Button_upgrade"},
    {GuideMark::UpgradePlane, "Button_Upgrade"}, {GuideMark::UpgradeDone, "Button_Back"},
    {GuideMark::WinContinue, "Button_continue"}, {GuideMark::ReadyWingman, "Button_Wingman"},
    {GuideMark::WingmanUnlock, "Button_Unlock"}, {GuideMark::WingmanClose, "Button_Close"},
};

/// Whether the outer rectangle holds the inner one, give or take a rounding.
bool holds(const Rect& outer, const Rect& inner) {
    // With an outer edge at 10, an inner edge at 9.995 still passes and one at 9.98 does not.
    constexpr float kSlack = 0.01f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.maxX() <= outer.maxX() + kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

/// The control with whatever it carries, such as a price.
Rect drawnBounds(const Node& node) {
    Rect bounds = node.worldBounds();
    for (const Node* child : node.getChildren()) {
        // Skips the whole branch, so a visible node below a hidden one does not count either.
        if (!child->isVisible()) continue;
        const Rect inner = drawnBounds(*child);
        // An empty rectangle still has a position, and uniting with it could stretch the bounds to
        // a point where nothing is drawn.
        if (inner.width > 0 && inner.height > 0) bounds = united(bounds, inner);
    }
    return bounds;
}

std::string describe(const Rect& r) {
    return format("(%.1f, %.1f) %.1f x %.1f", r.x, r.y, r.width, r.height);
}

/// The lit part of the screen shows the whole control that the hole lies on, and all that it carries.
void expectTheWholeControlLit(const Player& player, GuideMark step) {
    const auto* lesson = std::ranges::find(kControls, step, &std::pair<GuideMark, std::string_view>::first);
    // A step without an entry in kControls fails here, which is why follow leaves out WeaponTip.
    ASSERT_NE(lesson, std::end(kControls)) << static_cast<int>(step);
    // Needs a Guider on the screen. The callers make sure of it through isWaitingAt.
    const Guider& guider = *player.find<Guider>();
    const Rect hole = guider.getHole();
    const std::vector<Widget*> named = player.findAll(lesson->second);
    // Several widgets may share a name, so the one that contains the middle of the hole is chosen.
    // If none does, the hole lies beside its control and the step fails.
    const auto under = std::ranges::find_if(
        named, [&](const Widget* w) { return w->worldBounds().contains(hole.center()); });
    ASSERT_NE(under, named.end()) << lesson->second << " under the hole of step " << static_cast<int>(step);
    const Rect control = drawnBounds(**under);
    const Rect lit = guider.getLitArea();
    EXPECT_TRUE(holds(lit, control)) << "step " << static_cast<int>(step) << ": " << lesson->second << " "
                                     << describe(control) << " is not all lit by " << describe(lit);
    EXPECT_TRUE(holds(lit, hole)) << "step " << static_cast<int>(step) << ": the hole " << describe(hole)
                                  << " is not all lit by " << describe(lit);
}

bool isWaitingAt(const Player& player, GuideMark step) {
    const Guider* guider = player.find<Guider>();
    // The mark alone is not enough: the guider must be there and accept touches, or a tap would
    // come too early.
    return player.profile().getGuideMark() == step && guider && guider->isTouchEnabled();
}

/// Waits for the step, and taps the middle of its hole.
void follow(Player& player, GuideMark step) {
    player.expect([&] { return isWaitingAt(player, step); },
                  format("step %d of the tutorial", static_cast<int>(step)));
    // -1 means that no mark was stored. Checked at each followed step, so a save halfway through
    // shows up at the step where it happened.
    EXPECT_EQ(player.savedProfile().guideMark, -1) << "half a tutorial must not be saved";
    // Height and step make up the name: step value 3 on a screen 720 high gives "tutorial/720-03".
    player.screenshot(format("tutorial/%.0f-%02d", visibleSize().height, static_cast<int>(step)));
    if (step != GuideMark::WeaponTip) expectTheWholeControlLit(player, step);
    player.tap(player.find<Guider>()->getHole().center());
}

void playTutorial(const Device& device) {
    using enum GuideMark;
    Player player(newcomer(), device);
    launchToMainMenu(player);
    for (const GuideMark step : {MainMenuStart, ReadyGo, LevelStart}) follow(player, step);

    Autopilot pilot(player);
    for (const GuideMark step : {UseGuard, UseNuke}) {
        // Also returns when the battle ends before the lesson appears, hence the assertion after
        // it. Nothing is tapped here; the pilot's next call has to deal with the lesson.
        pilot.playUntil([&] { return isWaitingAt(player, step); });
        ASSERT_TRUE(isWaitingAt(player, step)) << static_cast<int>(step);
        player.screenshot(format("tutorial/%.0f-%02d", visibleSize().height, static_cast<int>(step)));
        expectTheWholeControlLit(player, step);
    }
    const BattleReport report = pilot.play();
    ASSERT_TRUE(report.won()) << report;

    // The order is that of the game: each tap opens the way to the next step, so a new lesson has
    // to be inserted at its place.
    for (const GuideMark step : {WinUpgrade, UpgradePlane, UpgradeDone, WinContinue, ReadyWingman,
                                 WingmanUnlock, WingmanClose, WeaponTip}) {
        follow(player, step);
    }
    EXPECT_TRUE(player.profile().isGuideFinished());
    EXPECT_FALSE(player.sees<Guider>());
}

/// Ends a child process, whose failures the test framework would keep to itself.
[[noreturn]] void exitWithVerdict() {
    // Failures recorded in the child never reach the parent's results, so they are printed to
    // stderr and summed up in the exit code.
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result.total_part_count(); ++i) std::cerr << result.GetTestPartResult(i);
    // _Exit runs no destructors and no exit handlers, so the inherited copy of the test program is
    // not torn down in the child.
    std::_Exit(result.Failed() ? EXIT_FAILURE : EXIT_SUCCESS);
}

class Tutorial : public testing::TestWithParam<float> {};
INSTANTIATE_TEST_SUITE_P(Phones, Tutorial, testing::Values(720, 800, 1067));

TEST_P(Tutorial, LeadsANewcomerThroughItsHolesAndTheNextStartFindsAVeteran) {
    const ScratchDirectory data;
    const Device device{.height = GetParam(), .dataDirectory = data.path()};
    // If an assertion ends playTutorial early, it merely returns, and exitWithVerdict still runs
    // and reports the failure.
    ASSERT_EXIT((playTutorial(device), exitWithVerdict()), testing::ExitedWithCode(EXIT_SUCCESS), "");

    // Starts from newcomer() again, so the progress checked below can have come just from the data
    // directory.
    Player player(newcomer(), device);
    const UserData& profile = player.profile();
    EXPECT_TRUE(profile.isGuideFinished());
    EXPECT_GT(profile.getLevelStar(1), 0);
    EXPECT_EQ(profile.getUserUpgradeLevel(UpgradeType::Plane), 1);
    EXPECT_TRUE(profile.isUnlockWingman(1));
    EXPECT_EQ(profile.getCurrWingmanId(), 1);
    // One energy is gone for the one level that the tutorial plays.
    EXPECT_EQ(profile.getEneryNum(), UserData::kFullEnergy - 1);

    launchMode(player, "Button_Start");
    player.waitFor<ReadyScene>();
    EXPECT_FALSE(player.sees<Guider>());
}

}  // namespace
}  // namespace tests

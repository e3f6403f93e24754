/*
 * Plays the newcomer's tutorial through a simulated player and measures it from outside. A Pupil
 * shows a guide step, lets time pass and taps at points, while two counters tell what happened:
 * one rises when a tap gets past the guide to the screen below, the other when the guide calls
 * back at a step's end. The guide is one shared instance, so steps shown in a row replace each
 * other, and the tests lean on that. The last test drives the two lesson dialogs, which save their
 * progress in the player's profile.
 */
#include <gtest/gtest.h>

#include "tests/player/Player.h"
#include "ui/battle/Guider.h"
#include "ui/battle/UIFightguide.h"
#include "ui/battle/UIGuidetalk.h"
#include "ui/battle/UIPropguide.h"

namespace tests {
namespace {

using namespace zorvanta;

/// A newcomer before a screen that counts the taps that reach it.
struct Pupil : Player {
    explicit Pupil(float height = 800) : Player(newcomer(), {.height = height}) {
        const Ref<Widget> screen = Widget::create();
        screen->setContentSize(visibleSize());
        screen->setPosition(visibleCenter());
        screen->onTap([this] { ++taps; });
        run(Scene::holding(screen));
    }

    void show(GuideMark place) {
        Guider::showGuide(&scene(), place, [this] { ++endings; });
    }

    int taps = 0;
    int endings = 0;
};

TEST(Guider, LetsThroughOnlyTapsInTheHoleOnceTheHandShows) {
    Pupil pupil;
    // MainMenuStart's hole is 172 by 70 around this point, so it reaches 86 to each side and 35 up
    // and down. The taps at 87 and 36 miss by one unit, and the one at (86, 35) hits the very
    // corner, which still counts as inside.
    const Vec2 hole = visibleCenter() + Vec2(0, 84);
    pupil.show(GuideMark::MainMenuStart);
    EXPECT_EQ(pupil.profile().getGuideMark(), GuideMark::MainMenuStart);
    pupil.wait(1.6f);
    // This tap is in the hole but comes before the hand shows, so it must be swallowed. The later
    // tap in the hole, after 0.3 seconds more, gets through.
    pupil.tap(hole);
    pupil.wait(0.3f);
    pupil.tap(hole + Vec2(87, 0));
    pupil.tap(hole - Vec2(0, 36));
    EXPECT_EQ(pupil.taps, 0);
    pupil.tap(hole + Vec2(86, 35));
    EXPECT_EQ(pupil.taps, 1);
    // A tap through the hole does not end the step by itself.
    EXPECT_EQ(pupil.endings, 0);
}

TEST(Guider, DarkensAllButTheControl) {
    Pupil pupil;
    // On a white ground the shade can be read as a number: lit pixels stay at 255, and darkened
    // ones drop to about 105.
    pupil.add(ColorLayer::create(kWhite));
    pupil.show(GuideMark::LevelStart);
    pupil.wait(0.6f);
    EXPECT_FALSE(pupil.sees<UIGuidetalk>());
    EXPECT_EQ(pupil.colorAt({190, 30}).r, 255);
    // The button is 200 wide, where the hole that takes touches is 126. Its frame lies just outside.
    EXPECT_EQ(pupil.colorAt({142, 30}).r, 255);
    EXPECT_NEAR(pupil.colorAt({120, 30}).r, 105, 2);
}

TEST(Guider, MovesToTheNextScreenAndStartsOver) {
    Pupil pupil;
    pupil.show(GuideMark::FightReady);
    // FightReady ends by itself within 1.4 seconds, as the next test shows, so one second leaves
    // it unfinished. The waits that follow are long enough for a leftover timer to show up in
    // endings.
    pupil.wait(1);
    pupil.run(Scene::create());
    pupil.step();
    pupil.show(GuideMark::UpgradePlane);
    pupil.wait(1);
    pupil.show(GuideMark::UpgradeDone);
    pupil.wait(3);

    EXPECT_EQ(pupil.findAll<Guider>().size(), 1u);
    // UpgradeDone's hole, 66 square around (33, 33), which shows that the last step shown has
    // replaced the earlier ones.
    EXPECT_EQ(Guider::getInstance()->getHole(), (Rect{0, 0, 66, 66}));
    EXPECT_FALSE(pupil.sees<UIGuidetalk>());
    EXPECT_EQ(pupil.endings, 0) << "the step that was cut short must not end later";
}

TEST(Guider, TheStepsWithoutAHoleEndByThemselvesOrOnAnyTap) {
    Pupil pupil;
    pupil.show(GuideMark::FightReady);
    pupil.wait(1.4f);
    EXPECT_EQ(pupil.endings, 1);

    pupil.show(GuideMark::WeaponTip);
    // A tap after one second is too early to close the tip; after three seconds the same tap ends
    // it. Neither reaches the screen below.
    pupil.wait(1);
    pupil.tap(Vec2(10, 10));
    pupil.wait(2);
    EXPECT_EQ(pupil.endings, 1);
    pupil.tap(Vec2(10, 10));
    EXPECT_EQ(pupil.endings, 2);
    EXPECT_EQ(pupil.taps, 0);
    EXPECT_FALSE(pupil.sees<Guider>());
}

class GuiderAtHeight : public testing::TestWithParam<float> {};
INSTANTIATE_TEST_SUITE_P(Phones, GuiderAtHeight, testing::Values(720, 800, 1067));

TEST_P(GuiderAtHeight, KeepsItsBubbleOnTheScreenAndOffTheLitControl) {
    Pupil pupil(GetParam());
    for (int place : {1, 2, 9, 11, 13, 14, 17, 18}) {
        pupil.show(static_cast<GuideMark>(place));
        pupil.wait(2);
        const Rect bubble = pupil.waitFor<UIGuidetalk>().root()->worldBounds();
        const Rect lit = Guider::getInstance()->getLitArea();
        // The union with the screen equals the screen only if no edge of the bubble sticks out.
        EXPECT_EQ(united(bubble, visibleRect()), visibleRect()) << place;
        // The bubble must lie wholly above or below the lit area; touching edges are allowed.
        EXPECT_TRUE(bubble.y >= lit.maxY() || bubble.maxY() <= lit.y) << place;
    }
}

TEST_P(GuiderAtHeight, LetsTouchesThroughTheLessonsHolesAndNowhereElse) {
    struct Hole {
        GuideMark place;
        Vec2 fromCorner;  ///< The share of the screen's size to the corner it is measured from.
        Vec2 offset;
        Size size;
    };
    using enum GuideMark;
    // At a height of 800, WingmanClose is centred at y = 800 - 180 = 620 and spans 596 to 644; at
    // other heights it moves with the top edge.
    const Hole holes[] = {
        {MainMenuStart, {0.5f, 0.5f}, {0, 84}, {172, 70}},
        {ReadyGo, {0.5f, 0}, {0, 50}, {135, 66}},
        {LevelStart, {0.5f, 0}, {0, 47}, {126, 56}},
        {UseGuard, {0, 0}, {43, 41}, {64, 64}},
        {UseNuke, {0, 0}, {43, 139}, {64, 64}},
        {WinUpgrade, {0.5f, 0}, {0, 138}, {142, 52}},
        {UpgradePlane, {0.5f, 0}, {0, 52}, {142, 52}},
        {UpgradeDone, {0, 0}, {33, 33}, {66, 66}},
        {WinContinue, {0.5f, 0}, {0, 242}, {176, 76}},
        {ReadyWingman, {1, 0}, {-80, 116}, {115, 64}},
        {WingmanUnlock, {0.5f, 1}, {91, -228}, {112, 36}},
        {WingmanClose, {0.5f, 1}, {187, -180}, {48, 48}},
    };
    Pupil pupil(GetParam());
    for (const Hole& expected : holes) {
        SCOPED_TRACE(static_cast<int>(expected.place));
        pupil.show(expected.place);
        pupil.wait(2);
        const Rect hole =
            Rect::around(expected.fromCorner * visibleSize().toVec2() + expected.offset, expected.size);
        // The counter runs on from hole to hole, so each round compares with its own start.
        const int before = pupil.taps;
        for (const Vec2 corner : {hole.origin(), Vec2(hole.maxX(), hole.maxY())}) pupil.tap(corner);
        EXPECT_EQ(pupil.taps, before + 2);
        // One unit beyond the middle of each of the four sides.
        for (const Vec2 outside :
             {Vec2(hole.x - 1, hole.center().y), Vec2(hole.maxX() + 1, hole.center().y),
              Vec2(hole.center().x, hole.y - 1), Vec2(hole.center().x, hole.maxY() + 1)}) {
            pupil.tap(outside);
        }
        EXPECT_EQ(pupil.taps, before + 2);
    }
}

TEST(Lessons, GoMovesTheMarkOnAndThenResumesOnce) {
    Pupil pupil;
    const std::pair<Ref<LessonDialog>, GuideMark> lessons[] = {
        {UIFightguide::create(), GuideMark::FightGuidePassed},
        {UIPropguide::create(), GuideMark::PropGuidePassed}};
    for (const auto& [lesson, passed] : lessons) {
        std::vector<GuideMark> resumedAt;
        // Records the mark as it stands at the moment of resuming, so a lesson that resumed before
        // moving the mark on would fail.
        lesson->setGoBackFunction([&] { resumedAt.push_back(pupil.profile().getGuideMark()); });
        pupil.add(lesson);
        pupil.tap("Button_go");
        // A second tap while the dialog may still be closing; it must not add another entry to
        // resumedAt.
        pupil.tap(*lesson->find("Button_go"));
        pupil.waitUntilGone<LessonDialog>();
        EXPECT_EQ(resumedAt, std::vector{passed});
    }
}

}  // namespace
}  // namespace tests

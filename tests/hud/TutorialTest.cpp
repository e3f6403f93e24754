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
    const Vec2 hole = visibleCenter() + Vec2(0, 84);
    pupil.show(GuideMark::MainMenuStart);
    EXPECT_EQ(pupil.profile().getGuideMark(), GuideMark::MainMenuStart);
    pupil.wait(1.6f);
    pupil.tap(hole);
    pupil.wait(0.3f);
    pupil.tap(hole + Vec2(87, 0));
    pupil.tap(hole - Vec2(0, 36));
    EXPECT_EQ(pupil.taps, 0);
    pupil.tap(hole + Vec2(86, 35));
    EXPECT_EQ(pupil.taps, 1);
    EXPECT_EQ(pupil.endings, 0);
}

TEST(Guider, DarkensAllButTheHole) {
    Pupil pupil;
    pupil.add(ColorLayer::create(kWhite));
    pupil.show(GuideMark::LevelStart);
    pupil.wait(0.6f);
    EXPECT_FALSE(pupil.sees<UIGuidetalk>());
    EXPECT_EQ(pupil.colorAt({190, 30}).r, 255);
    EXPECT_NEAR(pupil.colorAt({150, 30}).r, 105, 2);
}

TEST(Guider, MovesToTheNextScreenAndStartsOver) {
    Pupil pupil;
    pupil.show(GuideMark::FightReady);
    pupil.wait(1);
    pupil.run(Scene::create());
    pupil.step();
    pupil.show(GuideMark::UpgradePlane);
    pupil.wait(1);
    pupil.show(GuideMark::UpgradeDone);
    pupil.wait(3);

    EXPECT_EQ(pupil.findAll<Guider>().size(), 1u);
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

TEST_P(GuiderAtHeight, KeepsItsBubbleOnTheScreenAndOffTheHole) {
    Pupil pupil(GetParam());
    for (int place : {1, 2, 9, 11, 13, 14, 17, 18}) {
        pupil.show(static_cast<GuideMark>(place));
        pupil.wait(2);
        const Rect bubble = pupil.waitFor<UIGuidetalk>().root()->worldBounds();
        const Rect hole = Guider::getInstance()->getHole();
        EXPECT_EQ(united(bubble, visibleRect()), visibleRect()) << place;
        EXPECT_TRUE(bubble.y >= hole.maxY() || bubble.maxY() <= hole.y) << place;
    }
}

TEST(Lessons, GoMovesTheMarkOnAndThenResumesOnce) {
    Pupil pupil;
    const std::pair<Ref<LessonDialog>, GuideMark> lessons[] = {
        {UIFightguide::create(), GuideMark::FightGuidePassed},
        {UIPropguide::create(), GuideMark::PropGuidePassed}};
    for (const auto& [lesson, passed] : lessons) {
        std::vector<GuideMark> resumedAt;
        lesson->setGoBackFunction([&] { resumedAt.push_back(pupil.profile().getGuideMark()); });
        pupil.add(lesson);
        pupil.tap("Button_go");
        pupil.tap(*lesson->find("Button_go"));
        pupil.waitUntilGone<LessonDialog>();
        EXPECT_EQ(resumedAt, std::vector{passed});
    }
}

}  // namespace
}  // namespace tests

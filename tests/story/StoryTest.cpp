/*
 * Plays dialogues and the opening film through touches and waiting, and checks what shows and
 * where they lead. The dialogues run over a layer that counts the touches it receives, while a
 * callback counts the endings; together they tell whether a tap was taken by the dialogue or went
 * past it. The waits matter, since a tap works only once the speaker has arrived.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "scene/SplashScene.h"
#include "scene/StoryScene.h"
#include "tests/player/Player.h"
#include "ui/battle/Story.h"

namespace tests {
namespace {

using namespace zorvanta;

constexpr Vec2 kAnywhere{30, 30};
// Seconds after which a tap moves on. At 0.35 seconds it must still be ignored.
constexpr float kUntilTappable = 0.55f;

/// A dialogue over a screen that counts the touches that reach it.
struct Audience : Player {
    // The touch callback, like the one in hear(), holds this, so an Audience has to stay where it
    // was built. The comparison is true for each touch counted.
    explicit Audience(float height = 800) : Player(veteran(), {.height = height}) {
        run(Scene::create());
        add(Layer::create())->listenToTouches({.began = [this](const Touch&) { return ++touchesBelow > 0; }});
    }

    void hear(std::vector<StoryData> lines) {
        Story::show(&scene(), std::move(lines), [this] { ++endings; });
    }

    /// The lines that are on the screen.
    std::string said() const {
        std::string text;
        // Labels whose origin lies off the screen are skipped. The rest are joined without a gap,
        // so two lines showing at once would not equal either.
        for (const Label* label : findAll<Label>("Label_tips")) {
            if (visibleRect().contains(label->toWorld({0, 0}))) text += label->getText();
        }
        return text;
    }

    int touchesBelow = 0;
    int endings = 0;
};

TEST(Story, IsTappedFromLineToLineButNotWhileASpeakerSlidesIn) {
    Audience player;
    player.hear({{.speaker = 1, .content = "One"},
                 {.speaker = 2, .content = "Two"},
                 {.speaker = 1, .content = "Three"},
                 {.speaker = 1, .content = "Four"}});

    // The first tap of each round comes during the slide. If it counted, the check after the wait
    // would find the next line. The second tap moves on, and in the fourth round it ends the
    // dialogue.
    for (const char* line : {"One", "Two", "Three", "Four"}) {
        player.wait(0.35f);
        player.tap(kAnywhere);
        player.wait(kUntilTappable);
        EXPECT_EQ(player.said(), line);
        EXPECT_EQ(player.endings, 0);
        player.tap(kAnywhere);
    }
    EXPECT_EQ(player.endings, 1);
    EXPECT_EQ(player.touchesBelow, 0);

    // With the dialogue over, the same tap has to reach the layer below.
    player.tap(kAnywhere);
    EXPECT_EQ(player.touchesBelow, 1);
}

TEST(Story, WithoutLinesEndsAtOnce) {
    Audience player;
    player.hear({});
    // No frame has been stepped since hear(), so the ending must be called from within show()
    // itself.
    EXPECT_EQ(player.endings, 1);
    EXPECT_FALSE(player.sees<Story>());
}

class StoryAtHeight : public testing::TestWithParam<float> {};
INSTANTIATE_TEST_SUITE_P(Screens, StoryAtHeight, testing::Values(720.0f, 800.0f, 1067.0f));

TEST_P(StoryAtHeight, ShowsEverySpeakerWhole) {
    Audience player(GetParam());
    // One player serves all ten speakers. The tap at the end of each round closes the dialogue
    // before the next one opens.
    for (int speaker = 1; speaker <= 10; ++speaker) {
        player.hear({{.speaker = speaker, .content = "Hello"}});
        player.wait(kUntilTappable);
        EXPECT_EQ(player.said(), "Hello");
        for (const Widget* widget : player.findAll()) {
            const Size size = widget->getContentSize();
            // Two opposite corners are enough for an upright widget. They are drawn in by one unit
            // so that a widget flush with the screen's edge passes.
            for (const Vec2 corner : {Vec2{1, 1}, Vec2{size.width - 1, size.height - 1}}) {
                EXPECT_TRUE(visibleRect().contains(widget->toWorld(corner))) << "speaker " << speaker;
            }
        }
        player.tap(kAnywhere);
    }
}

TEST(OpeningFilm, LeadsToTheSplashWhenItEnds) {
    Player player;
    player.goTo<StoryScene>();
    // The film must still be running at 10.5 seconds and give way to the splash soon after.
    player.wait(10.5f);
    EXPECT_FALSE(player.sees<SplashScene>());
    player.waitFor<SplashScene>(1);
}

TEST(OpeningFilm, IsSkippedByATouch) {
    Player player;
    player.goTo<StoryScene>();
    player.tap(kAnywhere);
    player.waitFor<SplashScene>(1);
}

}  // namespace
}  // namespace tests

/*
 * Checks the order in which the engine enters, readies, updates and exits nodes, and who gets
 * touches and keys. Probes write into one shared diary; a test sets up the stage, empties the
 * diary, acts, steps frames and compares what was written since. Sixty steps make one second, and
 * the first step after a request only begins the transition.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "tests/engine/Probe.h"
#include "tests/support/Stage.h"

namespace tests {
namespace {
using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct StageRules : testing::Test {
    Ref<Probe> probe(const std::string& name) { return make<Probe>(name, diary); }
    // Empties the diary as it reads it, so each check sees only what came after the last call.
    // Called alone, it discards the events of the set-up.
    Diary told() { return std::exchange(diary, {}); }

    /// Has a probe write down its touches.
    static void listen(Probe& node, bool claims, bool swallows) {
        // The comma operator notes the touch first and then returns `claims` as the answer.
        node.listenToTouches({.began = [&node, claims](const Touch&) { return node.note("began"), claims; },
                              .ended = [&node](const Touch&) { node.note("ended"); },
                              .cancelled = [&node](const Touch&) { node.note("cancelled"); },
                              .swallow = swallows});
    }

    // Declared before the stage and so destroyed after it: a probe let go while the stage is torn
    // down can still write here.
    Diary diary;
    Stage stage;
    Director& director = Director::instance();
};

TEST_F(StageRules, TheOldSceneExitsBeforeTheNewOneIsReady) {
    stage.run(probe("old"));
    told();
    const Ref<Probe> next = probe("new");
    director.replaceScene(next, transition::fade(0.5f));
    EXPECT_THAT(told(), IsEmpty());

    // Thirty steps leave the half-second fade one step short of its end, so a child added now
    // enters at once but becomes ready only with its scene.
    stage.step(30);
    next->addChild(probe("early"));
    EXPECT_THAT(told(), ElementsAre("new enter", "early enter"));
    stage.step();
    EXPECT_THAT(told(), ElementsAre("old exit", "new ready", "early ready"));
    next->addChild(probe("late"));
    EXPECT_THAT(told(), ElementsAre("late enter", "late ready"));
}

TEST_F(StageRules, ACoveredSceneWaitsAndGoesOnWhereItWas) {
    const Ref<Probe> battle = probe("battle");
    stage.run(battle);
    battle->runAction(act::moveBy(1, {60, 0}));
    battle->scheduleOnce("bell", 1, [&] { battle->note("bell"); });
    stage.step(9);
    told();

    director.pushScene(Scene::create(), transition::tilesToBottomLeft(1));
    stage.wait(3);
    Scene* offered = nullptr;
    // The callback is given the scene about to be uncovered and picks the transition for it; the
    // comma stores the pointer on the way.
    director.popScene([&](Scene& scene) { return offered = &scene, transition::tilesToTopRight(1); });
    stage.step(61);
    EXPECT_EQ(offered, battle.get());
    EXPECT_THAT(told(), ElementsAre("battle exit", "battle enter", "battle ready"));
    // The move covers 60 in 60 steps, so 10 means ten steps have run: nine before the push and one
    // since. The three covered seconds count for nothing, and the 50 steps below complete the
    // second that the bell waits for.
    EXPECT_NEAR(battle->getPosition().x, 10, 0.01);

    stage.step(50);
    EXPECT_THAT(told(), ElementsAre("battle bell"));
}

// The overlay comes first even at -1. The probe at 4 declines, so its swallowing has no effect and
// it hears no end. Of the two at 2, the one added later is on top; the other swallows, so the one
// at 1 hears nothing. A hidden parent silences its child.
TEST_F(StageRules, TouchesGoFromTheTopUntilOneIsSwallowed) {
    listen(*stage.add(probe("declines"), 4), false, true);
    listen(*stage.add(probe("covered"), 1), true, false);
    listen(*stage.add(probe("swallows"), 2), true, true);
    listen(*stage.add(probe("shares"), 2), true, false);
    Node* hidden = stage.add(Node::create(), 9);
    hidden->setVisible(false);
    listen(*hidden->addChild(probe("hidden")), true, true);
    listen(*director.overlay().addChild(probe("over every scene"), -1), true, false);
    told();

    stage.tap({10, 10});
    EXPECT_THAT(told(),
                ElementsAre("over every scene began", "declines began", "shares began", "swallows began",
                            "over every scene ended", "shares ended", "swallows ended"));
}

TEST_F(StageRules, NoInputArrivesFromTheRequestToTheEndOfTheTransition) {
    const Ref<Probe> old = probe("old");
    const Ref<Probe> next = probe("new");
    listen(*old, true, true);
    listen(*next, true, true);
    next->listenToKeys({.released = [&](Key) { next->note("key"); }});
    stage.run(old);
    stage.press({10, 10});
    told();

    director.replaceScene(next, transition::fade(1));
    stage.tap({10, 10});
    stage.tap({10, 10});
    stage.pressKey(Key::Back);
    // The press held since before the request is cancelled, and neither the two taps nor the key
    // leave a trace.
    EXPECT_THAT(told(), ElementsAre("old cancelled", "new enter"));

    stage.wait(1);
    told();
    stage.pressKey(Key::Back);
    EXPECT_THAT(told(), ElementsAre("new key"));
}

TEST_F(StageRules, UpdatesGoByPriorityAndATimerScheduledAgainStaysOne) {
    stage.add(probe("second"))->scheduleUpdate(1);
    stage.add(probe("first"))->scheduleUpdate(-1);
    told();
    stage.step();
    EXPECT_THAT(told(), ElementsAre("first update", "second update"));

    int ticks = 0;
    stage.scene().schedule("tick", 1, [&] { ticks += 100; });
    stage.step(30);
    stage.scene().schedule("tick", 1, [&] { ++ticks; });
    stage.step(30 + 9 * 60);
    // The second call replaces the callback but keeps the half second already run: 30 + 30 + 540
    // steps are ten seconds, so ten ticks. A restarted timer would give 9, and two timers would
    // add hundreds.
    EXPECT_EQ(ticks, 10);
}

TEST_F(StageRules, ALayerScalesAboutItsCentreAndSpacesConvertBothWays) {
    Layer* layer = stage.add(Layer::create());
    layer->setScale(0.5f);
    EXPECT_EQ(layer->worldBounds(), (Rect{120, 200, 240, 400}));

    Node* child = layer->addChild(Node::create());
    child->setPosition({240, 400});
    child->setRotation(90);
    child->setYaw(180);
    // Yaw and rotation together carry (10, 20) to (20, 10); the layer halves that to (10, 5),
    // counted from the centre (240, 400).
    EXPECT_LT(length(child->toWorld({10, 20}) - Vec2(250, 405)), 1e-3);
    EXPECT_LT(length(child->toLocal({250, 405}) - Vec2(10, 20)), 1e-3);
}

TEST_F(StageRules, TransitionsShowTheScenesInTurn) {
    constexpr Color kRed{255, 0, 0};
    constexpr Color kBlue{0, 0, 255};
    stage.run(Scene::holding(ColorLayer::create(kRed)));
    director.replaceScene(Scene::holding(ColorLayer::create(kBlue)), transition::tilesToTopRight(1));
    stage.step(31);
    EXPECT_EQ(stage.colorAt({20, 20}), kBlue);
    EXPECT_EQ(stage.colorAt({460, 780}), kRed);

    stage.wait(1);
    director.replaceScene(Scene::holding(ColorLayer::create(kRed)), transition::fade(1));
    // Thirty steps into a one-second fade is its black midpoint. Fifteen more make three quarters,
    // where the new scene is half lit: 255 / 2 is about 128.
    stage.step(31);
    EXPECT_EQ(stage.colorAt({20, 20}), kBlack);
    stage.step(15);
    EXPECT_NEAR(stage.colorAt({20, 20}).r, 128, 2);
}

}  // namespace
}  // namespace tests

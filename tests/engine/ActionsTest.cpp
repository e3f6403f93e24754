/*
 * Checks how actions behave over time, at 60 frames to the second. Each test runs actions on a
 * node, steps the stage by a known number of frames and compares the node's state with a value
 * worked out by hand. Long frames, uneven periods, early stops and pauses are the cases where time
 * could get lost.
 */
#include "engine/actions/Actions.h"

#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "tests/support/Stage.h"

namespace tests {
namespace {
using namespace engine;

struct Actions : testing::Test {
    float distanceTo(Vec2 point) const { return length(node->getPosition() - point); }

    Stage stage;
    Node* node = stage.add(Node::create());
};

TEST_F(Actions, ASequenceKeepsTimeAndSkipsNothingInALongFrame) {
    int calls = 0;
    const auto script = [&] {
        // One second in all: two moves of a quarter second, then a fade and a turn together for
        // half. After 45 frames the moves are done and the fade is halfway, at 128 of 255.
        return act::sequence({act::moveTo(0, {5, 5}), act::repeat(act::moveBy(0.25f, {10, 0}), 2),
                              act::spawn({act::fadeOut(0.5f), act::rotateBy(0.25f, 90)}),
                              act::call([&] { ++calls; })});
    };
    node->runAction(script());
    stage.step(45);
    EXPECT_LT(distanceTo({25, 5}), 1e-3);
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    stage.step(14);
    EXPECT_EQ(calls, 0);
    stage.step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node->hasActions());

    node->runAction(script());
    // One step of five seconds must still run each part. moveTo puts the node back at {5, 5}, so
    // it ends at {25, 5} again.
    Scheduler::instance().step(5);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->getRotation(), 180);
    EXPECT_LT(distanceTo({25, 5}), 1e-3);
}

TEST_F(Actions, AnEndlessPulseDoesNotDrift) {
    const Ref<Action> grow = act::scaleBy(0.11f, {1, 1.5f});
    node->runAction(act::forever(act::sequence({grow, grow->reverse()})));
    node->runAction(act::forever(act::rotateBy(0.11f, 10)));
    // 660 frames are 11 seconds: 50 whole pulses of 0.22 and 100 turns of 10 degrees. One part
    // lasts 6.6 frames, so the remainder must carry over.
    stage.step(660);
    EXPECT_NEAR(node->getScale().y, 1, 0.01);
    EXPECT_NEAR(node->getRotation(), 1000 - 720, 0.2);
}

TEST_F(Actions, ASplinePassesItsPointsAtEqualTimesThroughThePositionSetter) {
    struct Tracked : Node {
        void setPosition(Vec2 position) override { Node::setPosition(position), ++moves; }
        int moves = 0;
    };
    Tracked* plane = stage.add(make<Tracked>());
    node = plane;
    plane->setPosition({100, 100});
    plane->runAction(act::splineBy(1, {{0, 0}, {160, 0}, {160, -16}}, 0));
    // Each of the two stretches takes half a second. Midway through the first the curve is at
    // {180, 101}: it bulges up by 1 because the point after next lies 16 lower.
    stage.step(15);
    EXPECT_LT(distanceTo({180, 101}), 0.01);
    stage.step(15);
    EXPECT_LT(distanceTo({260, 100}), 0.01);
    stage.step(30);
    EXPECT_LT(distanceTo({260, 84}), 0.01);
    // One move from the test's own call and one for each of the 60 frames.
    EXPECT_EQ(plane->moves, 61);
}

TEST_F(Actions, ElasticEasesOvershootAndArriveExactly) {
    for (const auto ease : {act::elasticOut, act::elasticInOut}) {
        node->setScale(0.001f);
        node->runAction(ease(act::scaleTo(0.5f, 1), 0.6f));
        float largest = 0;
        for (int i = 0; i < 30; ++i, largest = std::max(largest, node->getScale().x)) stage.step();
        EXPECT_GT(largest, 1.02f);
        EXPECT_EQ(node->getScale().x, 1);
    }
}

TEST_F(Actions, StoppingABlinkLeavesTheNodeVisible) {
    node->runAction(act::forever(act::blink(1, 6)));
    stage.step(2);
    EXPECT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, PauseAllHoldsOnlyWhatWasRunning) {
    Node* idle = stage.add(Node::create());
    Node* doomed = stage.add(Node::create());
    for (Node* each : {node, idle, doomed}) each->runAction(act::moveBy(1, {60, 0}));
    idle->pauseActions();

    const auto stopped = Scheduler::instance().pauseAllActions();
    // idle was paused already, so it is not in the list and stays still when the list is resumed.
    EXPECT_EQ(stopped.size(), 2);
    doomed->removeFromParent();
    node->runAction(act::moveBy(0.5f, {0, 30}));
    // Leaving and re-entering the scene must not wake what pauseAllActions() stopped, while the
    // move added since then runs on.
    Director::instance().pushScene(Scene::create());
    Director::instance().popScene();
    stage.wait(1);
    EXPECT_LT(distanceTo({0, 30}), 1e-3);

    Scheduler::instance().resumeActions(stopped);
    stage.wait(1);
    EXPECT_LT(distanceTo({60, 30}), 1e-3);
    EXPECT_EQ(idle->getPosition().x, 0);
}

}  // namespace
}  // namespace tests

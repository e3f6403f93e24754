/*
 * Checks when objects die and that callbacks cope with it. The tests watch nodes through Weak
 * references or compare Object::population() with a count taken beforehand, so a leak shows as
 * well as an early death.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/core/Tasks.h"
#include "engine/scene/Director.h"
#include "tests/engine/Probe.h"
#include "tests/support/Stage.h"

namespace tests {
namespace {
using namespace engine;
using Callback = std::function<void()>;

TEST(Lifetime, ANodeMayRemoveItselfItsParentOrItsSceneFromAnyCallback) {
    Diary diary;
    Stage stage;
    // Four kinds of callback against three kinds of removal make twelve cases.
    const std::vector<std::function<void(Probe&, const Callback&)>> hooks{
        [](Probe& node, const Callback& run) { node.whenEntered = run; },
        [](Probe& node, const Callback& run) { node.schedule("timer", 0, run); },
        [](Probe& node, const Callback& run) {
            node.runAction(act::forever(act::sequence({act::blink(0.02f, 1), act::call(run), act::hide()})));
        },
        [](Probe& node, const Callback& run) {
            node.listenToTouches({.began = [run](const Touch&) { return run(), true; }});
        },
    };
    const std::vector<std::function<void(Node&)>> removals{
        [](Node& node) { node.removeFromParent(); },
        [](Node& node) { node.getParent()->removeFromParent(); },
        [](Node&) { Director::instance().replaceScene(Scene::create()); },
    };

    stage.run(Scene::create());
    const int population = Object::population();
    for (const auto& hook : hooks) {
        for (const auto& remove : removals) {
            int runs = 0;
            Ref<Node> parent = Node::create();
            Probe* node = parent->addChild(make<Probe>("node", diary));
            const Weak<Node> watched(node);
            hook(*node, [&] {
                remove(*node);
                // The name is read after the removal: the node has to live until its callback
                // returns.
                runs += node->getName() == "node";
            });
            // Hands over the test's own reference, so that it cannot keep the pair alive.
            stage.add(std::exchange(parent, nullptr));
            stage.tap({1, 1});
            stage.step(5);
            EXPECT_EQ(runs, 1);
            EXPECT_FALSE(watched);
            // A fresh empty scene puts the count on the same footing as the baseline, whichever
            // scene the removal left.
            stage.run(Scene::create());
            EXPECT_EQ(Object::population(), population);
        }
    }
}

TEST(Lifetime, ARemovedNodeCanBeAddedAgainWithinTheFrame) {
    Stage stage;
    Node* node = stage.add(Node::create());
    const Weak<Node> watched(node);
    node->removeFromParent();
    EXPECT_FALSE(watched);
    // The weak reference empties at once, but the object has not been freed yet, so the plain
    // pointer still serves and the weak reference finds the node again.
    stage.scene().addChild(node);
    stage.step();
    EXPECT_EQ(watched.get(), node);
}

TEST(Lifetime, BackgroundWorkCompletesInOrderButNotIntoAnOwnerThatIsGone) {
    Stage stage;
    Node* staying = stage.add(Node::create());
    Node* leaving = stage.add(Node::create());
    std::string completed;
    runInBackground([] {}, whileAlive(staying, [&] { completed += 'a'; }));
    runInBackground([] {}, whileAlive(leaving, [&] { completed += 'b'; }));
    runInBackground([] {}, whileAlive(staying, [&] { completed += 'c'; }));
    // The work is queued already, but its completions run in the stage's steps, by which time this
    // owner is gone.
    leaving->removeFromParent();
    stage.step(2);
    EXPECT_EQ(completed, "ac");
}

TEST(Lifetime, AFailedInitLeavesNothingBehind) {
    struct Dud : Node {
        // The child is attached before init() reports failure, so two objects have to go.
        bool init() override { return addChild(Node::create()), false; }
    };
    const int population = Object::population();
    EXPECT_FALSE(make<Dud>());
    // With no stage stepping here, the freeing is asked for directly.
    Object::freeUnreferenced();
    EXPECT_EQ(Object::population(), population);
}

}  // namespace
}  // namespace tests

/*
 * Queues scene changes and carries them out in the frame step, after posted tasks and the
 * scheduler. beginChange alters the stack and keeps the old scene in leaving_; finishChange sends
 * that scene off and completes the entry of the new one. Without a transition both run in one
 * call; with one, finishChange waits until its time is up, and so does the rest of the queue.
 */
#include "engine/scene/Director.h"

#include "engine/actions/Action.h"
#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void Director::replaceScene(Ref<Scene> scene, Ref<Transition> transition) {
    requests_.push_back({Change::Replace, std::move(scene), std::move(transition)});
}

void Director::pushScene(Ref<Scene> scene, Ref<Transition> transition) {
    requests_.push_back({Change::Push, std::move(scene), std::move(transition)});
}

void Director::popScene(std::function<Ref<Transition>(Scene&)> chooseTransition) {
    requests_.push_back({.change = Change::Pop, .chooseTransition = std::move(chooseTransition)});
}

Node& Director::overlay() {
    if (!overlay_) {
        // The overlay belongs to no scene, so its entry is carried out here.
        overlay_ = Node::create();
        overlay_->enter();
        overlay_->finishEntry();
    }
    return *overlay_;
}

void Director::step(float dt) {
    runPostedTasks();
    Scheduler::instance().step(dt);
    changeScenes(dt);
    Object::freeUnreferenced();
}

void Director::draw(Renderer& renderer) {
    if (transition_) {
        // The progress runs from 0 towards 1. beginChange lets no transition without a positive
        // duration through, so the divisor is never zero.
        transition_->draw(renderer, *leaving_, *runningScene(), transitionTime_ / transition_->duration());
    } else if (Scene* scene = runningScene()) {
        scene->render(renderer, {});
    }
    if (overlay_) overlay_->render(renderer, {});
}

void Director::stopFrames() {
    framesStopped_ = true;
    input_.cancelAllTouches();
}

void Director::clear() {
    input_.cancelAllTouches();
    std::vector<Ref<Node>> roots(stack_.begin(), stack_.end());
    roots.insert(roots.end(), {std::exchange(leaving_, nullptr), std::exchange(overlay_, nullptr)});
    for (Node* root : roots) {
        if (!root) continue;
        root->exit();
        root->cleanUp();
    }
    // These references must go too, or freeUnreferenced would still find the nodes in use.
    roots.clear();
    stack_.clear();
    requests_.clear();
    transition_ = nullptr;
    Object::freeUnreferenced();
}

void Director::changeScenes(float dt) {
    if (transition_) {
        transitionTime_ += dt;
        if (transitionTime_ >= transition_->duration() - kTimeTolerance) finishChange();
    }
    // Changes without a transition all happen in this frame. The first one with a transition ends
    // the loop, and those behind it wait.
    while (!transition_ && !requests_.empty()) {
        input_.cancelAllTouches();
        const Request request = std::move(requests_.front());
        requests_.pop_front();
        beginChange(request);
    }
}

void Director::beginChange(const Request& request) {
    const bool leadsSomewhere = request.change == Change::Pop ? stack_.size() > 1 : request.scene != nullptr;
    ENGINE_ASSERT(leadsSomewhere, "there is no scene to change to");
    if (!leadsSomewhere) return;

    change_ = request.change;
    leaving_ = runningScene();
    // A push leaves the old scene on the stack, beneath the new one. Otherwise leaving_ holds it
    // from here on.
    if (leaving_ && change_ != Change::Push) stack_.pop_back();
    if (change_ != Change::Pop) stack_.push_back(request.scene);

    // The stack is already changed, so after a pop the callback receives the uncovered scene.
    const Ref<Transition> transition =
        request.chooseTransition ? request.chooseTransition(*runningScene()) : request.transition;
    if (!leaving_ || !transition || transition->duration() <= 0) return finishChange();

    transition_ = transition;
    transitionTime_ = 0;
    // finishChange repeats exit and enter, so both must bear a second call.
    if (change_ == Change::Push) leaving_->exit();
    if (change_ != Change::Pop) runningScene()->enter();
}

void Director::finishChange() {
    transition_ = nullptr;
    // The reference ends with this block, in time for freeUnreferenced below.
    if (const Ref<Scene> left = std::exchange(leaving_, nullptr)) {
        left->exit();
        if (change_ != Change::Push) left->cleanUp();
    }
    // The old scene goes now, so that the new one finds its pictures unused and its callbacks dead.
    Object::freeUnreferenced();
    runningScene()->enter();
    runningScene()->finishEntry();
}

}  // namespace engine

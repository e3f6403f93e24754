#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"

namespace engine {

/// Keeps the stack of scenes and runs the frames.
///
/// Scene changes take effect at the end of the frame, in the order asked for. From the request until its
/// transition is over no input is delivered, and touches under way are cancelled. During a transition a scene
/// that is covered or uncovered stands still, since its player cannot act; all others run.
class Director {
public:
    static Director& instance() { return immortal<Director>(); }

    /// Also starts the first scene.
    void replaceScene(Ref<Scene> scene, Ref<Transition> transition = nullptr);
    /// Covers the running scene, which leaves the stage but keeps its actions and timers.
    void pushScene(Ref<Scene> scene, Ref<Transition> transition = nullptr);
    /// Returns to the covered scene. The callback is given that scene and may answer with a transition to it.
    void popScene(std::function<Ref<Transition>(Scene&)> chooseTransition = nullptr);

    /// The top of the stack; during a transition, the scene that is coming.
    Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    bool isChangingScene() const { return !requests_.empty() || transition_; }

    /// A node drawn over every scene and always on stage, for what must outlast scene changes: the host's
    /// messages, or a dialog that stays until it is answered. Input reaches it before the scene.
    Node& overlay();
    /// The same, or null while nothing has asked for it.
    Node* existingOverlay() const { return overlay_.get(); }
    InputDispatcher& input() { return input_; }

    /// One frame without its drawing: posted tasks, actions, updates, timers, scene changes, freeing.
    void step(float dt);
    void draw(Renderer& renderer);

    // What the application asks of whoever runs the frame loop.

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    bool areFramesStopped() const { return framesStopped_; }
    void stopFrames();
    void startFrames() { framesStopped_ = false; }
    bool hasEnded() const { return ended_; }
    void end() { ended_ = true; }

    /// Takes every scene off the stage and frees it.
    void clear();

private:
    friend Director& immortal<Director>();
    Director() = default;

    enum class Change { Replace, Push, Pop };
    struct Request {
        Change change;
        Ref<Scene> scene;
        Ref<Transition> transition;
        std::function<Ref<Transition>(Scene&)> chooseTransition;
    };

    void changeScenes(float dt);
    void beginChange(const Request& request);
    void finishChange();

    std::vector<Ref<Scene>> stack_;
    std::deque<Request> requests_;
    Change change_ = Change::Replace;
    Ref<Scene> leaving_;
    Ref<Transition> transition_;
    float transitionTime_ = 0;

    Ref<Node> overlay_;
    InputDispatcher input_;
    float frameInterval_ = 1.0f / 60;
    bool framesStopped_ = false;
    bool ended_ = false;
};

}  // namespace engine

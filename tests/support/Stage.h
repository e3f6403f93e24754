#pragma once

#include <functional>
#include <string>

#include "engine/app/InputEvent.h"
#include "engine/app/Snapshot.h"
#include "engine/scene/Layer.h"

namespace tests {

/// A screen for a test: it runs the director's frames, plays the finger, and takes pictures through real GL.
/// Frames are not drawn, and GL is not even started, until a picture is asked for. Files come from the built
/// resources unless the test sets another root. One at a time; it takes its scenes with it when it goes.
class Stage {
public:
    static constexpr float kWidth = 480;
    static constexpr float kFrame = 1.0f / 60;

    explicit Stage(float visibleHeight = 800);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// The running scene; an empty one is started if there is none.
    engine::Scene& scene();
    /// Replaces the running scene and steps one frame.
    void run(engine::Ref<engine::Scene> scene);
    /// Adds a node to the running scene and returns it.
    template <class T>
    T* add(const engine::Ref<T>& node, int zOrder = 0) {
        return scene().addChild(node, zOrder);
    }

    /// Background loads and requests are waited for before each frame, so that every run is the same.
    void step(int frames = 1);
    /// How many frames this stage has run.
    int frame() const { return frame_; }
    void wait(float seconds);
    /// Steps until the condition holds; false if it still does not after `seconds` of game time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = 10);

    // Input, in stage coordinates. Each event is followed by one frame.

    void press(engine::Vec2 point, int finger = 0);
    void moveTo(engine::Vec2 point, int finger = 0);
    void release(engine::Vec2 point, int finger = 0);
    void tap(engine::Vec2 point);
    /// Taps the middle of the node's content.
    void tap(const engine::Node& node);
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    void turnWheel(engine::Vec2 point, float notches);
    void pressKey(engine::Key key);
    void type(const std::string& text);

    /// Draws the present frame, at `scale` pixels a unit.
    engine::Snapshot snapshot(float scale = 1);
    /// What the screen shows at a point of the stage. Draws a whole frame.
    engine::Color colorAt(engine::Vec2 point);
    /// Saves the present frame as build/screens/<name>.png, and returns it.
    engine::Image screenshot(const std::string& name, float scale = 1);

private:
    void send(const engine::InputEvent& event);

    int frame_ = 0;
};

}  // namespace tests

/*
 * Drives the engine for a test: it sets up the screen, moves time on, sends input and reads back
 * what is drawn. Time passes only in step(), which lets background work and transfers finish
 * before each frame, so results do not hang on the machine's speed. Waits become a number of
 * frames, and each input event is followed by one. Snapshots draw the scene as it stands, without
 * a step.
 */
#include "tests/support/Stage.h"

#include <algorithm>

#include "engine/app/InputEvent.h"
#include "engine/core/Tasks.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "tests/support/Paths.h"

namespace tests {
using namespace engine;

namespace {

using Type = InputEvent::Type;

// Rounds to the nearest frame, because the division may land just under a whole number and a plain
// cast would lose one.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / Stage::kFrame));
}

}  // namespace

Stage::Stage(float visibleHeight) {
    setDesignResolution({kWidth, visibleHeight});
    setScreenSize({kWidth, visibleHeight});
    // A root that a test has already set is kept.
    if (resourceRoot().empty()) setResourceRoot(buildDirectory() / "Resources");
}

Stage::~Stage() {
    // Work under way may still use the scene, so it has to end before the scene is cleared.
    waitForBackgroundWork();
    setInputHook(nullptr);
    Director::instance().clear();
}

// Without a running scene it steps one frame, so that a change under way, or else a new empty
// scene, takes its place.
Scene& Stage::scene() {
    if (!Director::instance().runningScene()) {
        if (!Director::instance().isChangingScene()) Director::instance().replaceScene(Scene::create());
        step();
    }
    return *Director::instance().runningScene();
}

void Stage::run(Ref<Scene> scene) {
    Director::instance().replaceScene(std::move(scene));
    step();
}

void Stage::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        waitForBackgroundWork();
        HttpClient::instance().waitUntilIdle();
        Director::instance().step(kFrame);
        ++frame_;
    }
}

void Stage::wait(float seconds) {
    step(framesIn(seconds));
}

bool Stage::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each step and once after the last: three frames allow four
    // tests. With 0 seconds it is tested once and no frame runs.
    for (int framesLeft = framesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft == 0) return false;
        step();
    }
    return true;
}

void Stage::press(Vec2 point, int finger) {
    send({.type = Type::TouchBegan, .location = point, .finger = finger});
}

void Stage::moveTo(Vec2 point, int finger) {
    send({.type = Type::TouchMoved, .location = point, .finger = finger});
}

void Stage::release(Vec2 point, int finger) {
    send({.type = Type::TouchEnded, .location = point, .finger = finger});
}

// Takes two frames, one for each event.
void Stage::tap(Vec2 point) {
    press(point);
    release(point);
}

void Stage::tap(const Node& node) {
    tap(node.toWorld(node.getContentSize().center()));
}

void Stage::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    // From 0 to 100 in four frames the finger moves to 25, 50, 75 and 100. The press and the
    // release add a frame each.
    for (int i = 1; i <= frames; ++i)
        moveTo(from + (to - from) * static_cast<float>(i) / static_cast<float>(frames));
    release(to);
}

void Stage::turnWheel(Vec2 point, float notches) {
    send({.type = Type::Wheel, .location = point, .notches = notches});
}

void Stage::pressKey(Key key) {
    send({.type = Type::KeyPressed, .key = key});
    send({.type = Type::KeyReleased, .key = key});
}

void Stage::type(const std::string& text) {
    send({.type = Type::Text, .text = text});
}

void Stage::send(const InputEvent& event) {
    // The frame after the event lets its effects show by the time the caller looks.
    deliverInput(event);
    step();
}

Snapshot Stage::snapshot(float scale) {
    return takeSnapshot(visibleSize(), scale,
                        [](Renderer& renderer) { Director::instance().draw(renderer); });
}

Color Stage::colorAt(Vec2 point) {
    const Image image = snapshot().image;
    // The stage counts y upwards, the picture's rows downwards: at a height of 800, y 0 reads row
    // 799. Points beyond the edge, such as y 800, are moved to the nearest pixel.
    return image.at(std::clamp(static_cast<int>(point.x), 0, image.width() - 1),
                    std::clamp(image.height() - 1 - static_cast<int>(point.y), 0, image.height() - 1));
}

Image Stage::screenshot(const std::string& name, float scale) {
    // Pictures go into a folder beside that of the programs, and a name used again replaces the
    // earlier picture.
    const std::filesystem::path file = buildDirectory().parent_path() / "screens" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    Image image = snapshot(scale).image;
    image.savePng(file);
    return image;
}

}  // namespace tests

/*
 * Feeds hand-made SDL events through a real frame loop and compares what a scene hears with an
 * ordered list of strings. The fixture is both the application that the loop drives and the
 * listener that fills the list. The loop blocks its caller, so a test must arrange its end
 * beforehand, by a queued quit or by a call from the scene.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <thread>

#include "engine/app/FrameLoop.h"
#include "engine/app/InputEvent.h"
#include "engine/app/Window.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {
using testing::ElementsAre;

/// A 480 × 800 stage in a 440 × 400 window, so at half size between bars 100 wide. It notes what it hears.
class FrameLoopTest : public testing::Test, public Application {
protected:
    // Members are built in the order of their declaration, so the window and the scene exist
    // before this body uses them.
    FrameLoopTest() {
        didFinishLaunching();
        director.step(0);
    }
    // The director is a singleton that outlives the fixture, while the scene's listeners capture
    // this.
    ~FrameLoopTest() override { director.clear(); }

    bool didFinishLaunching() override {
        const auto note = [this](const char* what) {
            return [this, what](const Touch& touch) {
                heard.push_back(format("%s %g %g", what, touch.location.x, touch.location.y));
                return true;
            };
        };
        scene->listenToTouches({.began = note("began"),
                                .moved = note("moved"),
                                .ended = note("ended"),
                                .cancelled = note("cancelled")});
        scene->listenToKeys(
            {.pressed = [this](Key key) { heard.push_back(format("down %d", static_cast<int>(key))); },
             .released = [this](Key key) { heard.push_back(format("up %d", static_cast<int>(key))); }});
        director.replaceScene(scene);
        return true;
    }
    void didEnterBackground() override {
        director.stopFrames();
        heard.emplace_back("background");
    }
    void willEnterForeground() override {
        director.startFrames();
        heard.emplace_back("foreground");
    }

    // SDL copies the event into its queue, so the address of a parameter will do.
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void pushButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        push({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    static void pushKey(Uint32 type, SDL_Keycode code, bool repeat = false) {
        push({.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}});
    }
    static void pushWindow(Uint8 what) { push({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    void runUntilClosed() { FrameLoop(*this, window).run(); }
    void runAndClose() {
        // The queue is first in, first out, so the loop handles a test's own events before the
        // quit.
        push({.type = SDL_QUIT});
        runUntilClosed();
    }

    Director& director = Director::instance();
    Window window{{.size = {440, 400}, .offscreen = true}};
    Ref<Scene> scene = Scene::create();
    std::vector<std::string> heard;
};

TEST_F(FrameLoopTest, TheMouseAndTheTouchScreenAreFingersOnTheLetterboxedStage) {
    pushButton(SDL_MOUSEBUTTONDOWN, 50, 100);
    pushButton(SDL_MOUSEBUTTONUP, 50, 100);
    pushButton(SDL_MOUSEBUTTONDOWN, 200, 100, SDL_BUTTON_RIGHT);
    // Window y runs down and stage y runs up, so this press lands at ((110 - 100) * 2, (400 - 100)
    // * 2) = (20, 600). The earlier left press at x = 50 lies in a bar and begins nothing.
    pushButton(SDL_MOUSEBUTTONDOWN, 110, 100);
    push({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.75f}});
    // A finger that began on the stage is followed into the bar, where x = 90 becomes -20.
    push({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 90, .y = 100}});
    pushButton(SDL_MOUSEBUTTONUP, 90, 100);
    runAndClose();
    EXPECT_THAT(heard, ElementsAre("began 20 600", "began 240 200", "moved -20 600", "ended -20 600"));
}

TEST_F(FrameLoopTest, TheKeyThatClosesTheHostsDialogNeverReachesTheGame) {
    std::string typed;
    setInputHook([&typed](const InputEvent& event) {
        // The hook takes Return's press and removes itself, so the repeat and the release arrive
        // with no hook and must still be swallowed.
        if (event.key == Key::Return) setInputHook(nullptr);
        typed += event.text;
        return true;
    });
    push({.text = {.type = SDL_TEXTINPUT, .text = {'H', 'i'}}});
    for (const SDL_Keycode code : {SDLK_RETURN, SDLK_ESCAPE}) {
        pushKey(SDL_KEYDOWN, code);
        pushKey(SDL_KEYDOWN, code, true);
        pushKey(SDL_KEYUP, code);
    }
    runAndClose();
    EXPECT_EQ(typed, "Hi");
    EXPECT_THAT(heard, ElementsAre("down 6", "up 6"));
}

TEST_F(FrameLoopTest, MinimisingStopsTheGameUntilTheWindowIsBack) {
    // Ends the loop from its first frame, as no quit is queued.
    scene->scheduleOnce("frame", 0, [this] {
        heard.emplace_back("frame");
        director.end();
    });
    // The window is not minimised yet, so this adds no note, and neither does the second minimise
    // below.
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    pushButton(SDL_MOUSEBUTTONDOWN, 110, 100);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    const std::jthread user([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        pushWindow(SDL_WINDOWEVENT_RESTORED);
    });
    runUntilClosed();
    EXPECT_THAT(heard, ElementsAre("began 20 600", "cancelled 20 600", "background", "foreground", "frame"));
}

}  // namespace
}  // namespace engine

/*
 * Drives the game until the Director has ended. Each turn of `run` sleeps until the next frame is
 * due, or waits for an event while frames are stopped. It then passes on the waiting events, and
 * last steps the frames that are due and draws once. Events go first so that those steps see the
 * newest input.
 */
#include "engine/app/FrameLoop.h"

#include <SDL_events.h>

#include <thread>

#include "engine/app/SdlInput.h"
#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// A signal to quit that lands on another thread does not end the wait for events.
constexpr int kLongestWaitMs = 500;

/// An input method or an on-screen keyboard must appear only while the host asks for text.
void followNeedForTyping() {
    // This runs at every poll, so SDL is called only when the need has changed.
    if (hasInputHook() == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (hasInputHook()) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace

void FrameLoop::run() {
    const Director& director = Director::instance();
    while (!director.hasEnded()) {
        if (director.areFramesStopped()) {
            // With a null pointer SDL leaves the event in the queue, where pollEvents finds it.
            SDL_WaitEventTimeout(nullptr, kLongestWaitMs);
        } else {
            std::this_thread::sleep_until(pacer_.due());
        }
        pollEvents();
        // Asked again because the events just handled may have ended the game or stopped its
        // frames.
        if (!director.areFramesStopped() && !director.hasEnded()) runDueFrames();
    }
}

void FrameLoop::pollEvents() {
    followNeedForTyping();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

// Input is dropped while the game is in the background, but quitting and window events still
// count.
void FrameLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Director::instance().end();
    } else if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: return setInBackground(false);
            default: return;
        }
    } else if (const auto input = translateInput(event, window_); input && !inBackground_) {
        deliverInput(*input);
    }
}

void FrameLoop::setInBackground(bool inBackground) {
    // Maximizing a window that is already in front changes nothing, so the game is not told twice.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) {
        application_.didEnterBackground();
        Audio::instance().sleep();
    } else {
        // The reverse of the order on leaving, so the audio is awake whenever the application is
        // called.
        Audio::instance().wake();
        application_.willEnterForeground();
    }
}

void FrameLoop::runDueFrames() {
    Director& director = Director::instance();
    const float interval = director.frameInterval();
    // After a delay with three frames due, the game takes three steps of the usual length but
    // draws only the last.
    for (int frames = pacer_.takeFrames(FramePacer::Clock::now(), interval); frames > 0; --frames) {
        director.step(interval);
    }
    window_.show([&](Renderer& renderer) { director.draw(renderer); });
}

}  // namespace engine
